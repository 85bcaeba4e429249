// The player's page: the game started through its host on the bundled world or a world from
// elsewhere (verdensvalg.js), named in the bar (verdensnavn.js), shown in the reading view or the terminal, with the loading sign
// until it asks, and kept for play without a network. An author's test play (?proeve) keeps its
// saves in memory, apart from the player's.

import { start } from '../spil/vaert.js';
import { naarMappenErHoldt } from './fanevagt.js';
import { skjulHenterNaarVist } from './henter.js';
import { lavLaesevisning } from './laesevisning.js';
import { brugUdenNet } from './offline.js';
import { lavSamspil } from './samspil.js';
import { navngivVerden, visVejTilSpilletsVerden } from './verdensnavn.js';
import { AFVIST, tagImodVerdener, verdenFraAdressen } from './verdensvalg.js';
import { vaelgVisning } from './visning.js';

skjulHenterNaarVist();
const samspil = lavSamspil();
const laesevisning = lavLaesevisning(samspil);
// What the page is made of, for whoever watches it (the page's tests): handed to a listener for
// "ruvovud-side" on the document before the game starts, and again whenever "ruvovud-side?" is
// asked there, for one that came later (the page in a frame, which a test cannot always watch from
// its start). The page keeps no global of its own.
const visSiden = () =>
  document.dispatchEvent(new CustomEvent('ruvovud-side', { detail: { samspil, laesevisning } }));
document.addEventListener('ruvovud-side?', visSiden);
visSiden();
brugUdenNet(samspil);

// The terminal view, when it is the view, is there (its stand-in at least) before the game asks
// how large it is.
await vaelgVisning(samspil, laesevisning);
tagImodVerdener(samspil);
const adresse = new URLSearchParams(location.search);
const verden = await verdenFraAdressen(samspil);
if (verden === AFVIST) {
  visVejTilSpilletsVerden();
} else {
  navngivVerden(verden);
  start({
    files: verden?.filer ?? null,
    saves: adresse.has('proeve') ? 'memory' : 'browser',
    // A world from elsewhere keeps its saves apart, so each world offers only its own.
    savesKey: verden?.aftryk ?? null,
    seed: adresse.get('seed'),
    // Another tab playing this world holds its saves: this one waits, or plays without saving.
    io: { ...samspil.io, savesHeld: naarMappenErHoldt(samspil) },
  });
}
