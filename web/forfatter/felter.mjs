// Names the field the editor's cursor stands in, from the layouts of the data files that the
// build writes out of the checker's own table (filformater.json), numbered from 1 as the guide
// numbers them: "felt 7: THAC0".

// The field `kolonne` (from 0) of `linje` lies in: the game cuts a line at each ';'.
export function feltnummer(linje, kolonne) {
  let nr = 1;
  for (let i = 0; i < Math.min(kolonne, linje.length); i += 1) {
    if (linje[i] === ';') nr += 1;
  }
  return nr;
}

export function feltnavne(formater) {
  return new Map(formater.map((f) => [f.fil, f.felter.map((k) => k.navn)]));
}

// "felt 7: THAC0", or past the file's fields what the game does with them; '' for a file that
// has no fields (the opening text).
export function feltTekst(navne, fil, linje, kolonne) {
  const felter = navne.get(fil);
  if (!felter) return '';
  const nr = feltnummer(linje, kolonne);
  return nr <= felter.length ? `felt ${nr}: ${felter[nr - 1]}` : `felt ${nr}: efter linjens felter, spillet læser det ikke`;
}
