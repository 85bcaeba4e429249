# Runs Orca with its debug file written a line at a time, so that what it speaks can be read as
# it speaks, and with states of its own added to that log for a test to wait on:
#   "RUVOVUD: behandlet <name>" once Orca has handled an object of that name added to a page, or
#     a change of an object's name to it; Orca handles the events of one page in the order the
#     browser sent them, so a name the test gives after the page's own changes marks that all the
#     page did before has been heard;
#   "RUVOVUD: levende kø <n>" whenever the messages of live regions waiting to be spoken change:
#     at 0 Orca has spoken all it took from them;
#   "RUVOVUD: levende siges <polite|assertive|rude|none>" as Orca takes a live region's message
#     to speak it next, with how urgent the region is;
#   "RUVOVUD: fokustilstand <True|False>" whenever the mode of the script in charge changes:
#     in focus mode Orca passes the keys to the field, in browse mode it takes them as commands.
# argv: debug file, then Orca's own arguments.
import builtins
import runpy
import sys

import gi

# Orca's modules are loaded here before its launcher asks for these versions.
gi.require_version('Gdk', '3.0')
gi.require_version('Gtk', '3.0')
from gi.repository import GLib  # noqa: E402
from orca import debug, event_manager, liveregions, orca_state

FIL = sys.argv[1]
# How often the mode is looked at besides after each event (Orca's own keys switch it too); a
# change is logged once, when it is seen.
TILSTAND_MS = 50
_aaben = builtins.open


def aaben(fil, tilstand='r', *argumenter, **navngivne):
    if fil == FIL:
        return _aaben(fil, tilstand, 1, encoding='utf-8')
    return _aaben(fil, tilstand, *argumenter, **navngivne)


def meld(tekst):
    debug.println(debug.LEVEL_SEVERE, f'RUVOVUD: {tekst}', True)


def efter(klasse, metode, melding):
    """Wraps klasse.metode so that melding(self, *arguments) is logged once it has run."""
    original = getattr(klasse, metode)

    def indpakket(selv, *argumenter):
        try:
            return original(selv, *argumenter)
        finally:
            tekst = melding(selv, *argumenter)
            if tekst is not None:
                meld(tekst)

    setattr(klasse, metode, indpakket)


def behandlet(_, haendelse):
    # The mode an event switched to is told before the event is, for a test that waits on it.
    se_paa_tilstand()
    if haendelse.type.startswith('object:property-change:accessible-name'):
        return f'behandlet {haendelse.any_data}'
    if haendelse.type.startswith('object:children-changed:add'):
        try:
            return f'behandlet {haendelse.any_data.name}'
        except Exception:  # The child may be gone already; it is not what the test waits on.
            return None
    return None


def koe(manager, *_):
    return f'levende kø {len(manager.msg_queue)}'


HOEFLIGHED = {liveregions.LIVE_NONE: 'none', liveregions.LIVE_POLITE: 'polite',
              liveregions.LIVE_ASSERTIVE: 'assertive', liveregions.LIVE_RUDE: 'rude'}


def med_hoeflighed(dequeue):
    def indpakket(koe):
        besked = dequeue(koe)
        meld(f'levende siges {HOEFLIGHED.get(besked[0], besked[0])}')
        return besked

    return indpakket


class Tilstand:
    """Logs the mode of the script in charge when it is not the one last logged."""

    def __init__(self):
        self.sidst = None

    def __call__(self):
        nu = bool(getattr(orca_state.activeScript, '_inFocusMode', False))
        if nu != self.sidst:
            meld(f'fokustilstand {nu}')
            self.sidst = nu
        return True  # Called again by GLib's timer.


se_paa_tilstand = Tilstand()


efter(event_manager.EventManager, '_processObjectEvent', behandlet)
efter(liveregions.LiveRegionManager, 'handleEvent', koe)
efter(liveregions.LiveRegionManager, 'pumpMessages', koe)
liveregions.PriorityQueue.dequeue = med_hoeflighed(liveregions.PriorityQueue.dequeue)
GLib.timeout_add(TILSTAND_MS, se_paa_tilstand)
builtins.open = aaben
sys.argv = ['orca', f'--debug-file={FIL}'] + sys.argv[2:]
runpy.run_path('/usr/bin/orca', run_name='__main__')
