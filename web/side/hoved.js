// The player's page: the game started through its host on the bundled world or a world from
// elsewhere (verdensvalg.js), shown in the reading view or the terminal, with the loading sign
// until it asks, and kept for play without a network. An author's test play (?proeve) keeps its
// saves in memory, apart from the player's.

import {start} from '../spil/vaert.js';
import {skjulHenterNaarVist} from './henter.js';
import {lavLaesevisning} from './laesevisning.js';
import {brugUdenNet} from './offline.js';
import {lavSamspil} from './samspil.js';
import {tagImodVerdener, verdenFraAdressen} from './verdensvalg.js';
import {vaelgVisning} from './visning.js';

skjulHenterNaarVist();
const samspil = lavSamspil();
const laesevisning = lavLaesevisning(samspil);
// What the page's tests (and a curious reader of the console) reach.
window.ruvovudSide = samspil;
window.ruvovudLaesevisning = laesevisning;
brugUdenNet(samspil);

// The terminal, when it is the view, is there before the game asks how large it is.
await vaelgVisning(samspil, laesevisning);
tagImodVerdener(samspil);
const adresse = new URLSearchParams(location.search);
start({
  files: await verdenFraAdressen(samspil),
  saves: adresse.has('proeve') ? 'memory' : 'browser',
  seed: adresse.get('seed'),
  io: samspil.io,
});
