// The open world's versions: listed newest first with the one most likely wanted chosen (the
// newest that differs from the world as it is, such as the state before a large deletion), so
// going back is one click; kept on request under a name, and kept when the page is left or hidden.

const $ = (id) => document.getElementById(id);

// `lager`: the store; `verden()`: the open world; `foerst()`: waits for the saves under way;
// `naarGendannet(verden, nr)`: a version has been made the world's texts; `proev(handling)` runs
// what the author asked for and tells a failure.
export function lavVersioner({ lager, verden, foerst, tid, naarGendannet, beskeder, proev }) {
  async function vis() {
    const versioner = await lager.versioner(verden().id);
    const valg = $('versioner');
    valg.replaceChildren(
      ...versioner.map((v) => {
        const hvorfor = v.navngivet ? `“${v.grund}”` : v.grund;
        return new Option(
          `${v.nr}: ${tid(v.tid)}, ${hvorfor}${v.somNu ? ' (som nu)' : ''}`,
          String(v.nr),
        );
      }),
    );
    const bedst = versioner.find((v) => !v.somNu) ?? versioner[0];
    if (bedst) valg.value = String(bedst.nr);
  }

  async function gendan() {
    const nr = Number($('versioner').value);
    if (!nr) return;
    await foerst();
    const gendannet = await lager.gendan(verden().id, nr);
    await naarGendannet(gendannet, nr);
    await vis();
    beskeder.sig(`Version ${nr} er hentet frem; det, der stod før, er gemt som en version.`);
  }

  async function gemMedNavn() {
    const navn = $('versionsnavn').value.trim();
    if (!navn) {
      beskeder.fejl('Skriv et navn til versionen i feltet "Navn på en ny version".');
      $('versionsnavn').focus();
      return;
    }
    await foerst();
    const nr = await lager.version(verden().id, navn, { navngivet: true });
    $('versionsnavn').value = '';
    await vis();
    beskeder.sig(`Verdenen, som den står nu, er gemt som version ${nr}, “${navn}”.`);
  }

  // Leaving or hiding the page keeps the world as it stands; a write the browser does not finish
  // then is covered by the draft and the store's own saves.
  async function vedAfsked() {
    if (!verden()) return;
    await foerst();
    await lager.version(verden().id, 'siden blev forladt');
  }

  $('gendan').addEventListener('click', () => proev(gendan));
  $('gem-version').addEventListener('click', () => proev(gemMedNavn));
  $('versionsnavn').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') proev(gemMedNavn);
  });
  const afsked = () => proev(vedAfsked);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') afsked();
  });
  window.addEventListener('pagehide', afsked);

  return { vis };
}
