// Names the field the editor's cursor stands in, from the layouts of the data files that the
// build writes out of the checker's own table (filformater.json), numbered from 1 as the guide
// numbers them: "felt 7: træfkrav, THAC0".

// The field `kolonne` (from 0) of `linje` lies in: the game cuts a line at each ';'.
export function feltnummer(linje, kolonne) {
  let nr = 1;
  for (let i = 0; i < Math.min(kolonne, linje.length); i += 1) {
    if (linje[i] === ';') nr += 1;
  }
  return nr;
}

// The layouts by file name.
export function feltnavne(formater) {
  return new Map(formater.map((f) => [f.fil, f]));
}

// Where `kolonne` stands past a layout's last field: at the line's natural end (nothing follows),
// or in text the game never reads.
function efterFelterne(antal, linje, kolonne) {
  const rest = linje.slice(kolonne).replace(/\r$/, '');
  const fra = linje.split(';').slice(0, antal).join(';').length + 1;
  return rest === '' && kolonne === fra
    ? `linjens ende: alle ${antal} felter er skrevet`
    : `efter linjens ${antal} felter: spillet læser ikke det, der står her`;
}

// "felt 7: træfkrav, THAC0", or past the file's fields what stands there; '' for a file that has
// no fields (the opening text).
export function feltTekst(formater, fil, linje, kolonne) {
  const format = formater.get(fil);
  if (!format) return '';
  const nr = feltnummer(linje, kolonne);
  return nr <= format.felter.length
    ? `felt ${nr}: ${format.felter[nr - 1].navn}`
    : efterFelterne(format.felter.length, linje, kolonne);
}
