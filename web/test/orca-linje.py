# Runs Orca with its debug file written a line at a time, so that what it speaks can be read as
# it speaks.  argv: debug file, then Orca's own arguments.
import builtins
import runpy
import sys

FIL = sys.argv[1]
_aaben = builtins.open


def aaben(fil, tilstand='r', *argumenter, **navngivne):
    if fil == FIL:
        return _aaben(fil, tilstand, 1, encoding='utf-8')
    return _aaben(fil, tilstand, *argumenter, **navngivne)


builtins.open = aaben
sys.argv = ['orca', f'--debug-file={FIL}'] + sys.argv[2:]
runpy.run_path('/usr/bin/orca', run_name='__main__')
