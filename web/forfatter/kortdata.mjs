// The map's structure for those who do not see the picture: the rooms and exits read back from the
// DOT that ruvovud-kort writes, and each room's description in proper Danish, as a screen reader
// speaks it ("øst", not the typed "ost").

// The word typed for a direction, and how it is spoken.
const RETNINGER = { nord: 'nord', ost: 'øst', syd: 'syd', vest: 'vest', op: 'op', ned: 'ned' };
// The lines of a room's label after its name, by how they begin.
const EFTER_NAVNET = /^(\[|Personer: |Monstre: |Ting: )/u;

const uden = (tekst) => tekst.replace(/\\(.)/gu, (_, tegn) => (tegn === 'n' ? '\n' : tegn));

// `navn="tekst"` and `navn=ord` pairs of a DOT attribute list.
function egenskaber(liste) {
  const ud = {};
  for (const [, navn, citeret, ord] of liste.matchAll(
    /(\w+)=(?:"((?:[^"\\]|\\.)*)"|([\w.#-]+))/gu,
  )) {
    ud[navn] = citeret === undefined ? ord : uden(citeret);
  }
  return ud;
}

// A room's label: "101: Kammeret på kroen" (wrapped), then its marks and who and what is there.
function rumFraEtiket(knude, etiket) {
  const linjer = etiket.split('\n');
  let slut = linjer.findIndex((linje) => EFTER_NAVNET.test(linje));
  if (slut < 0) slut = linjer.length;
  const [, id, navn] =
    linjer
      .slice(0, slut)
      .join(' ')
      .match(/^(-?\d+): ?(.*)$/su) ?? [];
  if (id === undefined) return null;
  const resten = linjer.slice(slut);
  const maerker = resten
    .filter((l) => l.startsWith('['))
    .flatMap((l) => l.slice(1, -1).split(', '));
  const indhold = resten
    .filter((l) => !l.startsWith('['))
    .join(' ')
    .split(/ (?=Personer: |Monstre: |Ting: )/u);
  return { knude, id: Number(id), navn, maerker, indhold: indhold.filter(Boolean), udgange: [] };
}

// Rooms in the map's order, each with its exits: [{knude, id, navn, maerker, indhold, udgange:
// [{retning, til (a room, or null), mangler (the missing room's ID), envejs}]}].
export function laesKort(dot) {
  const knuder = new Map();
  const manglende = new Map();
  const kanter = [];
  for (const linje of dot.split('\n')) {
    const kant = linje.match(/^\s*(\w+) -> (\w+) \[(.*)\];$/u);
    if (kant) {
      kanter.push({ fra: kant[1], til: kant[2], ...egenskaber(kant[3]) });
      continue;
    }
    const knude = linje.match(/^\s*(\w+) \[(label=".*)\];$/u);
    if (!knude) continue;
    const { label } = egenskaber(knude[2]);
    if (knude[1].startsWith('mangler')) {
      manglende.set(knude[1], Number(label.match(/-?\d+/u)?.[0]));
    } else if (/^r\d+$/u.test(knude[1])) {
      const rum = rumFraEtiket(knude[1], label);
      if (rum) knuder.set(knude[1], rum);
    }
  }
  const udgang = (fra, retning, til, envejs) => {
    const rum = knuder.get(fra);
    if (!rum) return;
    rum.udgange.push({
      retning: RETNINGER[retning] ?? retning,
      til: knuder.get(til) ?? null,
      mangler: manglende.get(til) ?? null,
      envejs,
    });
  };
  for (const k of kanter) {
    if (k.dir === 'none') {
      udgang(k.fra, k.taillabel, k.til, false);
      udgang(k.til, k.headlabel, k.fra, false);
    } else {
      udgang(k.fra, k.label ?? k.taillabel, k.til, !manglende.has(k.til));
    }
  }
  const orden = Object.values(RETNINGER);
  for (const rum of knuder.values())
    rum.udgange.sort((a, b) => orden.indexOf(a.retning) - orden.indexOf(b.retning));
  return [...knuder.values()];
}

function omUdgang({ retning, til, mangler, envejs }) {
  if (!til) return `${retning} til rum ${mangler}, som ikke findes`;
  return `${retning} til ${til.navn}${envejs ? ', uden vej tilbage' : ''}`;
}

// "Rum 1: Stuen, start, sikkert. Personer: Ole. Udgange: nord til Loftet; op til Himlen." The
// room's box is read first, in its order, so that its name holds what the picture shows.
export function beskrivRum(rum) {
  const dele = [[`Rum ${rum.id}: ${rum.navn}`, ...rum.maerker].join(', '), ...rum.indhold];
  dele.push(
    rum.udgange.length ? `Udgange: ${rum.udgange.map(omUdgang).join('; ')}` : 'Ingen udgange',
  );
  return `${dele.map((del) => del.replace(/\.$/u, '')).join('. ')}.`;
}
