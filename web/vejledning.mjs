// The authors' guide (docs/world-authors.md) as a page of its own beside the authors' page, so that
// it is there offline too: rendered from Markdown at build time with markdown-it, with the two
// pictures it shows copied beside it. The guide's raw HTML is not let through.

import { copyFileSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import MarkdownIt from 'markdown-it';

const BILLEDER = ['kort.svg', 'kort-fejl.png'];
export const VEJLEDNINGENS_FILER = ['vejledning.html', ...BILLEDER];

// The page around the rendered guide; its language is English, as the guide's is.
const side = (indhold) => `<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <meta name="color-scheme" content="light dark">
  <title>ruvovud · Writing a world</title>
  <link rel="icon" href="favicon.ico" sizes="16x16 32x32 48x48">
  <link rel="stylesheet" href="side.css">
  <link rel="stylesheet" href="forfatter.css">
</head>
<body class="forfatter vejledning">
  <nav lang="da" aria-label="Sider"><a href="forfatter.html">Tilbage til redigeringen</a> <a href="./">Til spillet</a></nav>
  <main>
${indhold}  </main>
</body>
</html>
`;

export function skrivVejledning(docs, ud) {
  const md = new MarkdownIt({ html: false, linkify: false });
  writeFileSync(
    path.join(ud, 'vejledning.html'),
    side(md.render(readFileSync(path.join(docs, 'world-authors.md'), 'utf8'))),
  );
  for (const billede of BILLEDER) copyFileSync(path.join(docs, billede), path.join(ud, billede));
}
