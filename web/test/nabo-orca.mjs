// A screen reader of another desktop session outlives the screen reader tests: runs a command (the
// tests) while an Orca of this user runs on a desktop of its own, and fails unless that Orca still
// runs, as the same process, when the command is done. The Orcas already running in this PID
// namespace (a blind developer's own screen reader) are watched the same way; one is started only
// when none runs, as a desktop starts it.
//
//   node web/test/nabo-orca.mjs <command> [its arguments...]
//   e.g. node web/test/nabo-orca.mjs node web/test/skaermlaeser.mjs build-web/side

import { spawn } from 'node:child_process';
import { readFileSync, readdirSync, readlinkSync } from 'node:fs';
import { Skrivebord } from './orca.mjs';
import { Proevebaenk } from './proevebaenk.mjs';

const kommando = process.argv.slice(2);
if (kommando.length === 0) {
  console.error('brug: nabo-orca.mjs <kommando> [argumenter...]');
  process.exit(2);
}

// What tells a process from a later one that got its PID: its start time, in clock ticks since
// boot (the 22nd field of /proc/PID/stat, counted after the name, which may hold spaces).
function proces(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const felter = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return {
      pid,
      navn: stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')),
      tilstand: felter[0],
      start: felter[19],
      uid: Number(readFileSync(`/proc/${pid}/status`, 'utf8').match(/^Uid:\s+(\d+)/mu)[1]),
      pidrum: readlinkSync(`/proc/${pid}/ns/pid`),
    };
  } catch {
    return null; // Gone.
  }
}

// Orca's own test for another Orca: a process named "orca" of the same user; here only those in
// this PID namespace, as the tests' own Orcas each run in one of their own and end with it.
function koerendeOrcaer() {
  const mit = readlinkSync('/proc/self/ns/pid');
  return readdirSync('/proc')
    .filter((navn) => /^\d+$/u.test(navn))
    .map(Number)
    .map(proces)
    .filter((p) => p && p.navn === 'orca' && p.uid === process.getuid() && p.pidrum === mit);
}

const lever = (foer) => {
  const nu = proces(foer.pid);
  return nu !== null && nu.start === foer.start && nu.navn === 'orca' && nu.tilstand !== 'Z';
};

const baenk = new Proevebaenk('nabo-orca');
await baenk.koer(async () => {
  let naboer = koerendeOrcaer();
  if (naboer.length === 0) {
    const pid = await new Skrivebord(baenk).startNabo();
    naboer = [proces(pid)];
  }
  console.log(`nabo-orca: Orca of another session, PID ${naboer.map((p) => p.pid).join(', ')}`);
  const udfald = await new Promise((faerdig) => {
    spawn(kommando[0], kommando.slice(1), { stdio: 'inherit' }).once('exit', (kode, signal) =>
      faerdig({ kode, signal }),
    );
  });
  const borte = naboer.filter((p) => !lever(p));
  if (borte.length > 0) {
    throw new Error(
      `the Orca of another session, PID ${borte.map((p) => p.pid).join(', ')}, ` + 'no longer runs',
    );
  }
  console.log(`nabo-orca: PID ${naboer.map((p) => p.pid).join(', ')} still runs`);
  if (udfald.kode !== 0) {
    throw new Error(`${kommando.join(' ')} ended with ${udfald.signal ?? udfald.kode}`);
  }
});
