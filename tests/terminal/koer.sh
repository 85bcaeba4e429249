#!/bin/sh
# Plays the real game in a terminal that tmux makes, and reads the screen back.
#
#   koer.sh <game> <world folder holding dat/> <case> <line editing built in: ja|nej>
#
# Each case has a tmux server of its own, a private HOME and XDG_DATA_HOME and a fixed seed.
# Exits 77, which CTest counts as skipped, when tmux is missing. One case plays through a pipe
# and needs no tmux.
set -eu
# The screen is read in Latin-1: every byte a character to grep and awk.
LC_ALL=C
export LC_ALL

spil=$1
verden=$2
tilfaelde=$3
redigering=$4

mappe=$(mktemp -d)
sokkel="ruvovud-$tilfaelde-$$"

tmx() {
  tmux -u -L "$sokkel" -f /dev/null "$@"
}
ryd_op() {
  tmx kill-server 2>/dev/null || true
  rm -rf "$mappe"
}
trap ryd_op EXIT
trap 'exit 1' INT TERM HUP

# The screen as the player sees it, in the game's Latin-1 so a character is a byte.
# The window read and typed into: the game's own unless `maal` names another.
skaerm() {
  tmx capture-pane -p -t "${maal:-spil}" | iconv -c -f UTF-8 -t ISO-8859-1
}
fejl() {
  echo "FAIL ($tilfaelde): $1"
  echo "--- the screen:"
  skaerm || true
  exit 1
}
vent() {
  n=0
  until eval "$1"; do
    n=$((n + 1))
    [ "$n" -le 300 ] || fejl "waited 30 seconds in vain for: $2"
    sleep 0.1
  done
}
# `vent` evaluates its first argument, which sees the text waited for as $tekst.
vent_paa() {
  tekst=$1
  vent 'skaerm | grep -qF -- "$tekst"' "\"$tekst\" on the screen"
}
vent_til_vaek() {
  tekst=$1
  vent '! skaerm | grep -qF -- "$tekst"' "\"$tekst\" to leave the screen"
}
# The prompt's row, the last with anything on it, ends in `tekst`.
vent_paa_prompt() {
  tekst=$1
  vent 'skaerm | grep -v "^$" | tail -n 1 | grep -q ">$tekst\$"' "the prompt's row to end in \">$tekst\""
}
vent_paa_fil() {
  tekst=$1
  vent '[ -s "$mappe/$tekst" ]' "the file $tekst"
}
tast() {
  tmx send-keys -t "${maal:-spil}" "$@"
}

# Starts a terminal `bredde` columns wide (and `hoejde` rows high, 40 unless given) running `skal`
# (shell commands) in the world folder; the game is "$SPIL" there. The shell catches Ctrl-C and SIGTERM itself, so it outlives the game and
# records what the game left: its exit status and the terminal's modes.
start() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is missing (Debian package tmux): the terminal tests are skipped"
    exit 77
  fi
  bredde=$1
  hoejde=${3:-40}
  cat >"$mappe/skal.sh" <<SKAL
trap : INT TERM
$2
echo "status=\$?" > "$mappe/status"
stty -a > "$mappe/stty"
exec sleep 600
SKAL
  tmx new-session -d -x "$bredde" -y "$hoejde" -s spil -c "$verden" $(miljoe) /bin/sh "$mappe/skal.sh"
}
miljoe() {
  echo env -i PATH="$PATH" TERM=screen LC_ALL=C.UTF-8 HOME="$mappe/hjem" \
    XDG_DATA_HOME="$mappe/data" RUVOVUD_SEED=1 SPIL="$spil"
}

# A second window `navn` of the same size, the same player and folders, running `skal`.
nyt_vindue() {
  printf '%s\n' "$2" >"$mappe/skal-$1.sh"
  tmx new-window -d -t spil -n "$1" -c "$verden" $(miljoe) /bin/sh "$mappe/skal-$1.sh"
}

# From the name prompt to the first command prompt.
til_prompten() {
  vent_paa "hvad skal navnet vaere:"
  tast Karl Enter
  vent_paa "Tryk p"
  tast Space
  vent_paa "Udgange"
}

# What the game asks a key for: the pager's request, and the key pause's (either, unless named).
mere='-- mere \(tryk p.*\) -- *$'
pause='Tryk p.* \. \. \. *$'

# venter_ved <request (grep -E)>: the game waits at the request: the cursor stands on its row, which
# holds the whole request. The screen read is kept in $mappe/ved.
venter_ved() {
  y=$(tmx display-message -p -t "${maal:-spil}" '#{cursor_y}')
  skaerm >"$mappe/ved"
  sed -n "$((y + 1))p" "$mappe/ved" | grep -qE -- "$1"
}

# tast_ved <request (grep -E)> <condition> <what>: the space bar pressed at each such request the
# game waits at, until the condition (evaluated as by `vent`) holds. One key a screen: once
# pressed, the next key waits for the game to have moved on, so that no key meant for one pause
# lands in what follows it.
tast_ved() {
  # Read by the condition `vent` evaluates.
  # shellcheck disable=SC2034
  anmodning=$1
  tastet_ved=""
  vent "$2"' || { venter_ved "$anmodning" && tast_en_gang; false; }' "$3"
}
tast_en_gang() {
  [ "$(cat "$mappe/ved")" != "$tastet_ved" ] || return 0
  tastet_ved=$(cat "$mappe/ved")
  tast Space
}

# Presses a key at every request to page until `tekst` is on the screen and no request is.
forbi_sider() {
  tekst=$1
  tast_ved "$mere" '! skaerm | grep -qF -- "-- mere" && skaerm | grep -qF -- "$tekst"' \
    "\"$tekst\" on a screen that does not page"
}

# Presses a key at every pause until the game has ended.
tast_til_slut() {
  tast_ved "$mere|$pause" '[ -s "$mappe/status" ]' "the game to end"
}

# Presses a key at every pause until `tekst` is on the screen: the next game's question.
tast_til() {
  tekst=$1
  tast_ved "$mere|$pause" 'skaerm | grep -qF -- "$tekst"' "\"$tekst\" after the pauses"
}

# ny_bredde <columns> <text>: the window made that wide, once the game has written `text` after it
# heard of the new width (the row it draws again, or the screen it lays out anew).
ny_bredde() {
  : >"$mappe/tegnet"
  tmx pipe-pane -t spil "cat >'$mappe/tegnet'"
  tmx resize-window -t spil -x "$1"
  tekst=$2
  vent 'grep -qF -- "$tekst" "$mappe/tegnet"' "\"$tekst\" written again at $1 columns"
  tmx pipe-pane -t spil
}

forvent_status() {
  vent_paa_fil stty
  grep -qx "status=$1" "$mappe/status" || fejl "exit status $(cat "$mappe/status"), expected $1"
}

forvent_terminal_genoprettet() {
  for tilstand in icanon echo; do
    tr ' ;' '\n\n' <"$mappe/stty" | grep -qx "$tilstand" ||
      fejl "the terminal was left without $tilstand: $(cat "$mappe/stty")"
  done
}

# The room description's rows: whole words on every row, none longer than the console's 80
# columns, and the exit list on a row of its own after the separator.
ombrydning() {
  start "$1" '"$SPIL"'
  til_prompten
  skaerm >"$mappe/skaerm"
  beskrivelse=$(sed -n 2p "$verden/dat/verden.csv" | cut -d';' -f3)
  awk '/^Rum: /{med = 1} /^>-/{med = 0} med' "$mappe/skaerm" >"$mappe/raekker"
  [ "$(wc -l <"$mappe/raekker")" -ge 3 ] || fejl "the description should take three rows or more"
  # Joined by blanks, the rows give the description back only when no word was split.
  [ "$(paste -s -d ' ' "$mappe/raekker")" = "Rum: $beskrivelse" ] ||
    fejl "the description's rows are not its words broken at blanks"
  awk 'length > 80 { exit 1 }' "$mappe/raekker" || fejl "a row is longer than 80 characters"
  awk '/^Udgange  :/ { fundet = 1; if (forrige !~ /<$/) exit 1 } { forrige = $0 } END { exit !fundet }' \
    "$mappe/skaerm" || fejl "\"Udgange\" does not start the row after the separator"
  tast slut Enter
  tast_til_slut
}

# The game's answers to a player at a terminal `1` columns wide and 24 rows high, in a world
# (raadverden) whose smithy holds Jens and a knife: unknown words, a misspelt name, every command
# in one screen, a word after taking up an item and after a rest, a pause before the long help
# scrolls away, and separators as wide as the window.
raad() {
  start "$1" '"$SPIL"' 24
  vent_paa "hvad skal navnet vaere:"
  tast Karl Enter
  vent_paa "Skriv hjaelp ved spillets prompt"
  tast Space
  vent_paa "Udgange"
  [ "$(skaerm | grep -c "^>-*<\$")" -eq 1 ] || fejl "one separator expected"
  skaerm | grep "^>-*<\$" | awk -v b="$1" 'length != (b < 80 ? b : 80) { exit 1 }' ||
    fejl "the separator is not as wide as the window"
  tast kig Enter
  vent_paa "skriv hjaelp for at se alle kommandoer"
  tast "find jens" Enter
  vent_paa "Mente du: find Jens?"
  # An empty line is no unknown word.
  tast Enter
  vent_til_vaek "Mente du: find Jens?"
  vent_paa_prompt ""
  ! skaerm | grep -qF "Ukendt ord" || fejl "an empty line was answered as an unknown word"
  tast "tal jens" Enter
  vent_paa "Mente du: tal Jens?"
  tast "tal Jens" Enter
  vent_paa "Hej, fremmede!"
  ! skaerm | grep -qF "Mente du" || fejl "a person found was given a suggestion"
  tast "g Nord" Enter
  vent_paa "Mente du: g nord?"
  # A move into a wall has a word, "g" alone its help row, a bare name the command that fits.
  tast "g syd" Enter
  vent_paa "Der er ingen udgang mod syd her."
  tast g Enter
  vent_paa "g <udgang>"
  tast Jens Enter
  vent_paa "Mente du: tal Jens?"
  tast hjaelp Enter
  vent_paa "Alle kommandoer"
  vent_paa_prompt ""
  for kommando in "g <udgang>" "se [monster]" "a [monster]" "b <ting>" "u <ting>" "tal <person>" \
    "find <person>" "hvil " "stat " "kl? " "gem [navn]" "hent [navn]" "slut" "h  "; do
    skaerm | grep -qF -- "$kommando" || fejl "the help lacks \"$kommando\""
  done
  ! skaerm | grep -qF -- "-- mere" || fejl "the help of every command should fit the screen"
  tast "b kniv" Enter
  vent_paa "$(printf 'Du tager kniv i h\370jre h\345nd.')"
  tast hvil Enter
  vent_paa "$(printf 'Du v\345gner udhvilet efter 8 timer. Liv: ')"
  # The help box of "h" and the room below it are more than a screen: the game waits with the
  # help's first row still in view.
  tast h Enter
  vent_paa "-- mere"
  skaerm | grep -aq '^\**  *hjaelp' || fejl "the help's first row scrolled away before the pause"
  tast Space
  vent_til_vaek "-- mere"
  vent_paa_prompt ""
  tast gem Enter
  vent_paa "er gemt"
  tast hent Enter
  vent_paa "$(printf 'Du st\345r i: Smedien')"
  tast slut Enter
  tast_til_slut
  forvent_status 0
}

# The rows from the first that `fra` (an awk pattern) matches to the first after it that ends in a
# full stop, joined by blanks: the message they show, when it was broken between words only.
samlet_besked() {
  skaerm | awk -v fra="$1" '$0 ~ fra { med = 1 } med { print } med && /\.$/ { exit }' | paste -s -d ' '
}

# The player's sheet as `stat` shows it, the last one on the screen.
stat_blok() {
  skaerm | awk '/^Navn       :/ { blok = "" } { blok = blok $0 "\n" } /^venstre h/ { sidst = blok } END { printf "%s", sidst }'
}

# Karl's game taken up again: past the level table, his sheet must be the one kept in stat-foer
# before another game was fetched; then the game ends.
karls_ark_som_foer() {
  vent '[ "$(skaerm | grep -c "Tryk p")" -ge 2 ]' "the level table's pause"
  tast Space
  vent_paa "Udgange"
  tmx clear-history -t spil
  tast stat Enter
  vent_paa "venstre h"
  stat_blok >"$mappe/stat-efter"
  cmp -s "$mappe/stat-foer" "$mappe/stat-efter" ||
    fejl "Karl's sheet changed: $(diff "$mappe/stat-foer" "$mappe/stat-efter")"
  tast slut Enter
  tast_til_slut
  forvent_status 0
}

# gemte_spil <names...>: a short game kept for each character, played in the world's own folder
# with the saves where the case's game will look for them.
gemte_spil() {
  for navn in "$@"; do
    printf '%s\nzfreadgx\nslut\n' "$navn" |
      (cd "$verden" && RUVOVUD_SEED=1 RUVOVUD_GEMMER="$mappe/data/ruvovud" "$spil" >/dev/null 2>&1)
  done
}

# Copies of the game and its checker laid out as in the build tree, and of the pipe tests' world
# with its errors in a folder whose name holds a blank, in the case's short folder: the paths the
# game names fit a row of their own.
kopier_spillet() {
  mkdir -p "$mappe/b/tools"
  cp "$spil" "$mappe/b/ruvovud"
  for vaerktoej in ruvovud-tjek ruvovud-autospil; do
    cp "$(dirname "$spil")/tools/$vaerktoej" "$mappe/b/tools/"
  done
  v="$mappe/min verden"
  cp -R "$verden/../../e2e/verden" "$v"
  spil=$mappe/b/ruvovud
}

# The screen with the rows the terminal itself wrapped joined again: the rows the game wrote.
skrevne_raekker() {
  tmx capture-pane -p -J -t spil | iconv -c -f UTF-8 -t ISO-8859-1 | sed 's/ *$//'
}

# The checker's count and first error, and the command that shows them all, at a terminal
# `1` columns wide: broken at blanks to the window's width, never inside a word, a path or the
# command, after the loader's row; the command runs where the game was started.
tjek_henvisning() {
  kopier_spillet
  start "$1" '"$SPIL" --verden "'"$v"'"'
  vent_paa "hvad skal navnet vaere:"
  kommando="$mappe/b/tools/ruvovud-tjek --verden \"$v\""
  # The count and the first error as the checker gives them in a pipe, in the screen's Latin-1.
  "$mappe/b/tools/ruvovud-tjek" --verden "$v" >"$mappe/tjek.ud" 2>"$mappe/tjek.fejl" || true
  antal=$(tail -n 1 "$mappe/tjek.fejl" | sed 's/^ruvovud-tjek: //' | iconv -f UTF-8 -t ISO-8859-1)
  foerste=$(grep -m 1 ': fejl: ' "$mappe/tjek.ud" | iconv -f UTF-8 -t ISO-8859-1)
  forventet="ruvovud: verdenen har $antal; f$(printf '\370')rst: $foerste ruvovud: se dem alle med: $kommando"
  skrevne_raekker | awk '/^ruvovud: verdenen/ { med = 1 } /^verden er klar!$/ { med = 0 } med' \
    >"$mappe/henvisning"
  [ "$(paste -s -d ' ' "$mappe/henvisning")" = "$forventet" ] ||
    fejl "the checker's lines are not its words broken at blanks: $(cat "$mappe/henvisning")"
  # Wider than the window only a row that is the command, or one word, whole; the command and the
  # path of the first error each on one row.
  awk -v b="$1" -v k="$kommando" 'length > b && $0 != k && index($0, " ") { exit 1 }' \
    "$mappe/henvisning" || fejl "a row of the checker's lines is wider than the window"
  grep -qF -- "$kommando" "$mappe/henvisning" || fejl "the command is split over rows"
  grep -qF -- "$v/dat/verden.csv:2:" "$mappe/henvisning" || fejl "the path is split over rows"
  skaerm | awk '/^Indl.ser verden / { indl = NR } /^ruvovud: / && !hint { hint = NR }
                END { exit !(indl && hint > indl) }' ||
    fejl "the checker's lines come before the loader's row"
  skaerm | grep -q "^verden er klar!\$" || fejl "the loader's closing words share a row"
  # The command as the screen shows it, run where the game was started, shows the first error.
  vist=$(paste -s -d ' ' "$mappe/henvisning" | sed 's/.*ruvovud: se dem alle med: //')
  status=0
  (cd "$verden" && sh -c "$vist" >"$mappe/tjek.ud" 2>&1) || status=$?
  [ "$status" -eq 1 ] && grep -qF "$v/dat/verden.csv:2: fejl: udgangen mod op" "$mappe/tjek.ud" ||
    fejl "the command shown, $vist, did not check the world (status $status): $(cat "$mappe/tjek.ud")"
  til_prompten
  tast slut Enter
  tast_til_slut
  forvent_status 0
}

# Our words with their Danish letters at a terminal of the encoding `1` (utf8 or latin1), read
# back as the terminal shows them: the checker's lines and count, the automatic player's table
# and reason, the game's own message when it finds no world and its hint at the checker, and the
# game's own Latin-1 text beside them. A Latin-1 terminal is the UTF-8 terminal through luit in a
# Latin-1 locale, as an old console shows bytes.
tegn() {
  kopier_spillet
  cp -R "$verden/../../autospil/uopnaaelig" "$mappe/u"
  mkdir "$mappe/tom"
  tjek=$mappe/b/tools/ruvovud-tjek
  cat >"$mappe/tegn.sh" <<TEGN
"$tjek" --stille --verden "$v"
"$tjek" --verden "$v" >/dev/null
(cd "$mappe/u" && RUVOVUD_GEMMER="$mappe/gemmer" "$mappe/b/tools/ruvovud-autospil" "$spil" 1 1 3000)
(cd "$mappe/tom" && "$spil")
"$spil" --verden "$v"
TEGN
  if [ "$1" = latin1 ]; then
    command -v luit >/dev/null 2>&1 || { echo "luit is missing (Debian package x11-utils): skipped"; exit 77; }
    locale -a | grep -qix 'da_DK.iso88591' ||
      { echo "no Latin-1 locale da_DK.ISO-8859-1 (localedef makes one): skipped"; exit 77; }
    start 120 'LC_ALL=da_DK.ISO-8859-1 luit -- /bin/sh "'"$mappe/tegn.sh"'"' 60
  else
    start 120 '/bin/sh "'"$mappe/tegn.sh"'"' 60
  fi
  vent_paa "hvad skal navnet vaere:"
  for tekst in "udgangen mod op f\370rer til rum 99" "holder \370je med goblin" \
    "| seed | kommandoer | niveau | d\370dsfald |" "rotte i rum 9 kan ikke n\345s fra startrummet" \
    "G\345 med cd til den mappe" "(og 1 f\370lgefejl); f\370rst:" \
    "Indl\346ser verden "; do
    tekst=$(printf "$tekst")
    skaerm | grep -qF -- "$tekst" || fejl "\"$tekst\" is not on the screen"
  done
  # UTF-8 read as Latin-1 would show its first byte as a capital A with a tilde.
  ! skaerm | grep -q "$(printf '\303')" || fejl "UTF-8 shown as Latin-1"
  til_prompten
  tast slut Enter
  tast_til_slut
}

# tast_i_tempo <seconds> <keys...>: each key sent alone, that long after the one before, as a
# player types at a human pace. The pause paces the input only; the test still waits on screens.
tast_i_tempo() {
  pause_mellem=$1
  shift
  for enkelt in "$@"; do
    tast "$enkelt"
    sleep "$pause_mellem"
  done
}

# The prompt's row, once every request to page that keys typed at a pause left is passed with
# the space bar, ends in `tekst`.
prompt_efter_sider() {
  tekst=$1
  tast_ved "$mere" 'skaerm | grep -v "^$" | tail -n 1 | grep -q ">$tekst\$"' \
    "the prompt's row to end in \">$tekst\" after the pages"
}

# The screen of a window `1` columns wide holds the help's box and the room below it laid out
# for that width: the help's closing line broken between words, and only where it must, every
# row within the window,
# the box a box (as wide as a window narrower than the console), one separator as wide as the
# window.
# The width of the help box's lower border on the screen.
boksbredde() {
  skaerm | awk '/^\*+$/ { print length; exit }'
}

opstillet_til() {
  skaerm | awk -v b="$1" 'length > b { exit 1 }' || fejl "a row wider than the window of $1"
  skaerm | awk -v b="$1" '/^\*/ { if (!/\*$/ || (w && length != w) || (b < 80 && length != b)) exit 1; w = length }' ||
    fejl "the help box is not a box, or not as wide as the window of $1"
  slutlinje=$(printf "Skriv hjaelp for at se alle kommandoer, ogs\345 find, gem, hent og slut.")
  [ "$(samlet_besked "^Skriv hjaelp")" = "$slutlinje" ] ||
    fejl "the help's closing line is not broken between words at $1"
  [ "${#slutlinje}" -gt "$1" ] || skaerm | grep -qxF -- "$slutlinje" ||
    fejl "the help's closing line is broken though it fits a row of $1"
  [ "$(skaerm | grep -c "^>-*<\$")" -eq 1 ] || fejl "not one separator on a row of its own"
  skaerm | grep "^>-*<\$" | awk -v b="$1" 'length != b { exit 1 }' ||
    fejl "the separator is not as wide as the window of $1"
}

kun_med_redigering() {
  if [ "$redigering" != ja ]; then
    echo "built without libedit: no line editor to test"
    exit 77
  fi
}

# The window resized from `1` to `2` columns while "-- mere" waits: once the prompt is back, all
# that the screen shows is laid out for the new width.
resize_ved_mere() {
  kun_med_redigering
  start "$1" '"$SPIL"' 24
  til_prompten
  tast h Enter
  vent_paa "-- mere"
  tmx resize-window -t spil -x "$2"
  tast Space
  vent_til_vaek "-- mere"
  vent_paa_prompt ""
  opstillet_til "$2"
  # The box as wide as the help shows it when written at this width.
  efter_resize=$(boksbredde)
  tast h Enter
  forbi_sider "Skriv hjaelp"
  [ "$(boksbredde)" = "$efter_resize" ] ||
    fejl "the box laid out again is $efter_resize wide, written anew $(boksbredde)"
  tast slut Enter
  tast_til_slut
  forvent_status 0
}

case $tilfaelde in
  raad-80) verden=$(dirname "$verden")/raadverden && raad 80 ;;
  raad-60) verden=$(dirname "$verden")/raadverden && raad 60 ;;
  ombrydning-100) ombrydning 100 ;;
  ombrydning-60) ombrydning 60 ;;
  historik)
    if [ "$redigering" != ja ]; then
      echo "built without libedit: no history to test"
      exit 77
    fi
    # The help box's top border; the line for an unknown word names "hjaelp" too.
    hjaelpeboks="* hjaelp *"
    start 100 '"$SPIL"; "$SPIL"'
    til_prompten
    tast h Enter
    vent_paa "$hjaelpeboks"
    tast zzz Enter
    vent_til_vaek "$hjaelpeboks"
    # Typed in UTF-8, the name reaches the game as one Latin-1 byte a letter and comes back whole.
    tast "tal Søren" Enter
    vent_paa "$(printf 'hej S\370ren.')"
    tast Up Up Up
    vent_paa_prompt h
    tast Enter
    vent_paa "$hjaelpeboks"
    tast slut Enter
    vent_paa "Tak for denne gang"
    # The first game took time, so the second offers to go on with it; a new game it is.
    tast_til "(Ja/Nej)?"
    tast Nej Enter
    # The second game calls back the commands of the first.
    til_prompten
    tast Up
    vent_paa_prompt slut
    tast Up Enter
    vent_paa "$hjaelpeboks"
    historik="$mappe/data/ruvovud/historik"
    grep -qx zzz "$historik" || fejl "the history file lacks the commands"
    grep -qx "tal Søren" "$historik" || fejl "the history file should hold UTF-8"
    ! grep -q Karl "$historik" || fejl "the name went into the history"
    tast slut Enter
    tast_til_slut
    ;;
  op-henter)
    # The game that scripts/play.sh builds edits lines: Up brings back the last command.
    start 100 '"$SPIL"'
    til_prompten
    tast h Enter
    vent_paa "hjaelp"
    vent_paa_prompt ""
    tast Up
    vent_paa_prompt h
    tast Enter
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  sider-fra-skript)
    # Output at a terminal, input from a script: the game never pages, which would wait for a key
    # no one presses, however far the help scrolls past a window of 12 rows. Every byte the game
    # writes is recorded, since a request to page is erased again at once where no key is awaited.
    start 80 "until [ -e '$mappe/optag' ]; do sleep 0.1; done
printf 'Karl\\nh\\nh\\nstat\\nslut\\n' | \"\$SPIL\"" 12
    tmx pipe-pane -t spil "cat >'$mappe/uddata'"
    touch "$mappe/optag"
    vent '[ -s "$mappe/status" ]' "the game to end without a key"
    forvent_status 0
    # The recording's cat may still be writing the last bytes when the game has ended.
    vent 'grep -qF "Tak for denne gang" "$mappe/uddata"' "the game's output to be recorded"
    ! grep -qF -- "-- mere" "$mappe/uddata" || fejl "a game fed by a script paged"
    ;;
  sider-efter-pause)
    # A key pause counts as reading the screen: in a window of 8 rows, the six rows before the
    # pause and the three after it are two screenfuls, never a request to page.
    start 80 '"$SPIL"' 8
    forbi_sider "hvad skal navnet vaere:"
    tast Karl Enter
    forbi_sider "Tryk p"
    tast Space
    forbi_sider "Udgange"
    tast slut Enter
    vent_paa "HeHeHe"
    tast Space
    vent 'skaerm | grep -qE -- "Dato:|-- mere"' "the time or a request to page"
    ! skaerm | grep -qF -- "-- mere" || fejl "the rows before the key pause were counted again"
    tast_til_slut
    forvent_status 0
    ;;
  ctrl-c-ved-pause)
    # The shipped world: a world without problems has no word of the checker.
    skibet=$(cd "$verden/../../.." && pwd)
    start 100 '"$SPIL" --verden "'"$skibet"'"'
    vent_paa "hvad skal navnet vaere:"
    ! skaerm | grep -qF "ruvovud-tjek" || fejl "a clean world points to the checker"
    tast Karl Enter
    vent_paa "Tryk p"
    tast C-c
    forvent_status 130
    forvent_terminal_genoprettet
    ;;
  ctrl-d-ved-hvil)
    start 100 '"$SPIL"'
    til_prompten
    tast hvil Enter
    vent_paa "(Ja/Nej)?"
    tast C-d
    vent_paa "kylling"
    # "ja" is no as it always was; a player who watches is told why.
    tast hvil Enter
    vent_paa "(Ja/Nej)?"
    tast ja Enter
    vent_paa "$(printf '(Du hviler kun, n\345r du svarer Ja med stort J.)')"
    # The game goes on; Ctrl-D at the prompt then quits as "slut" does.
    tast stat Enter
    vent_paa "info"
    tast C-d
    vent_paa "Tak for denne gang"
    tast_til_slut
    forvent_status 0
    ;;
  sigterm-ved-prompt)
    # In the background, so the test can signal the game alone.
    start 100 '"$SPIL" </dev/tty & echo $! > "'"$mappe"'/pid"; wait $!'
    til_prompten
    kill -TERM "$(cat "$mappe/pid")"
    forvent_status 143
    forvent_terminal_genoprettet
    skaerm | grep -qF "Tak for denne gang" || fejl "the game did not end by its usual path"
    ;;
  tjek-henvisning-80) tjek_henvisning 80 ;;
  tjek-henvisning-50) tjek_henvisning 50 ;;
  tegn-utf8) tegn utf8 ;;
  tegn-latin1) tegn latin1 ;;
  sigterm-i-roer)
    # No terminal at all: a game that reads a pipe ends by the same road.
    mkfifo "$mappe/ind"
    (cd "$verden" && RUVOVUD_SEED=1 RUVOVUD_GEMMER="$mappe/gemmer" exec "$spil" <"$mappe/ind" >"$mappe/ud" 2>&1) &
    pid=$!
    exec 3>"$mappe/ind"
    printf 'Karl\n' >&3
    vent 'grep -q ">$" "$mappe/ud"' "the prompt in the game's output"
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    exec 3>&-
    [ "$status" -eq 143 ] || fejl "exit status $status, expected 143"
    grep -q "Tak for denne gang" "$mappe/ud" || fejl "the game did not end by its usual path"
    ;;
  fortsaet)
    # A game left changed is offered at the next start: Ja takes it up where it was left, Nej
    # begins a new game and leaves the autosave in place.
    start 100 '"$SPIL"; "$SPIL"; "$SPIL"'
    til_prompten
    tast zfreadgx Enter
    vent_paa "du faar : 500 EP"
    # A move, so that time has passed and quitting pauses once.
    tast "g nord" Enter
    vent_paa "Rum:"
    tast slut Enter
    vent_paa "Tak for denne gang"
    tast Space
    vent_paa "Dit spil er gemt"
    [ -s "$mappe/data/ruvovud/autogem-Karl.gem" ] || fejl "no autosave in the data folder"
    vent_paa "Karl paa niveau 1 (Ja/Nej)?"
    tast Ja Enter
    # The level table's pause comes after the closing pause, which is still on the screen.
    vent '[ "$(skaerm | grep -c "Tryk p")" -ge 2 ]' "the level table's pause"
    tast Space
    vent_paa "Udgange"
    tast stat Enter
    vent_paa "Erfaring   : 500/"
    tast slut Enter
    vent_paa "Tak for denne gang"
    tast Space
    vent_paa "(Ja/Nej)?"
    tast Nej Enter
    til_prompten
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  nej-bevarer-spillet)
    # Declining to go on and playing another character keeps the first one's game: both are
    # offered at the next start, newest first, and the first comes back exactly as it was.
    start 100 '"$SPIL"; "$SPIL"; "$SPIL"'
    til_prompten
    tast zfreadgx Enter
    vent_paa "du faar : 500 EP"
    tast "g nord" Enter
    tast stat Enter
    vent_paa "venstre h"
    stat_blok >"$mappe/stat-foer"
    grep -q "^Navn       : Karl" "$mappe/stat-foer" || fejl "no sheet for Karl"
    tast slut Enter
    vent_paa "Tak for denne gang"
    tast Space
    vent_paa "Karl paa niveau 1 (Ja/Nej)?"
    tast Nej Enter
    vent_paa "hvad skal navnet vaere:"
    tast Ole Enter
    vent_paa "Tryk p"
    tast Space
    vent_paa "Udgange"
    tast "g nord" Enter
    tast slut Enter
    vent_paa "Tak for denne gang"
    tast Space
    vent_paa "1. Ole paa niveau 1"
    vent_paa "2. Karl paa niveau 1"
    for navn in Karl Ole; do
      [ -s "$mappe/data/ruvovud/autogem-$navn.gem" ] || fejl "no autosave for $navn"
    done
    tast 2 Enter
    karls_ark_som_foer
    ;;
  gemmefejl-60)
    # A save folder that cannot be made: the messages are Danish and break between words.
    # Ended by SIGTERM, which leaves the game's last row unended, so the autosave's message has to
    # begin a row of its own.
    start 60 'RUVOVUD_GEMMER=/proc/ruvovud-findes-ikke "$SPIL" </dev/tty & echo $! > "'"$mappe"'/pid"; wait $!'
    til_prompten
    tast gem Enter
    vent_paa "findes ikke."
    [ "$(samlet_besked "Spillet kunne" | sed 's/^.*>//')" = \
      "Spillet kunne ikke gemmes i spil.gem: mappen eller filen findes ikke." ] ||
      fejl "the message of \"gem\" is not broken between words"
    tast "g nord" Enter
    vent_paa "nord | syd"
    kill -TERM "$(cat "$mappe/pid")"
    forvent_status 143
    [ "$(samlet_besked "^ruvovud: ")" = "ruvovud: spillet kunne ikke gemmes i \
/proc/ruvovud-findes-ikke/autogem-Karl.gem: mappen eller filen findes ikke." ] ||
      fejl "the autosave's message is not broken between words"
    ;;
  redigering-efter-resize)
    kun_med_redigering
    start 100 '"$SPIL"'
    til_prompten
    tast "gaa mod nord" Left Left
    vent_paa_prompt "gaa mod nord"
    # The editor hears of the new width and draws the row again, once, before the next key.
    ny_bredde 70 "gaa mod nord"
    vent '[ "$(skaerm | grep -v "^$" | tail -n 1)" = "10/10>gaa mod nord" ]' \
      "the prompt's row to be \"10/10>gaa mod nord\" alone"
    tast C-u
    vent_til_vaek "gaa mod"
    tast sta
    vent_paa_prompt sta
    tast t Enter
    vent_paa "Erfaring"
    tast slut Enter
    tast_til_slut
    ;;
  redigering-efter-ctrl-z)
    kun_med_redigering
    # A shell with job control, which brings the stopped game back as "fg" would.
    start 100 'set -m; "$SPIL"; echo "stoppet med $?"; fg'
    til_prompten
    tast sta
    vent_paa_prompt sta
    tast C-z
    vent_paa "stoppet med 148"
    # Back in the foreground, the half-typed line is drawn again and the editor has the keys again:
    # Ctrl-U empties its line, where a terminal left in the shell's modes would not hand it over.
    vent_paa_prompt sta
    tast C-u stat Enter
    vent_paa "Erfaring"
    tast slut Enter
    tast_til_slut
    forvent_status 0
    forvent_terminal_genoprettet
    ;;
  hent-beholder-spillet)
    # Ole keeps a game; Karl, changed since the game began, fetches it and quits. The next start
    # offers Karl's game at his level, and his sheet (1000 EP, where Ole's has none) is the one
    # from before the "hent".
    start 100 '"$SPIL"; "$SPIL"; "$SPIL"'
    vent_paa "hvad skal navnet vaere:"
    tast Ole Enter
    vent_paa "Tryk p"
    tast Space
    vent_paa "Udgange"
    tast "gem ole" Enter
    vent_paa 'gemt som "ole"'
    tast slut Enter
    vent_paa "Tak for denne gang"
    tast_til "hvad skal navnet vaere:"
    tast Karl Enter
    vent_paa "Tryk p"
    tast Space
    vent_paa "Udgange"
    tast zfreadgx Enter
    tast zfreadgx Enter
    tast "g nord" Enter
    vent_paa "Rum:"
    tast stat Enter
    vent_paa "venstre h"
    stat_blok >"$mappe/stat-foer"
    grep -q "^Erfaring   : 1000/" "$mappe/stat-foer" || fejl "Karl did not gain 1000 EP"
    niveau=$(sed -n 's/^Niveau     : //p' "$mappe/stat-foer")
    tast "hent ole" Enter
    vent_paa 'Dit spil er gemt i "autogem-Karl", foer et andet hentes.'
    vent_paa 'Spillet "ole" er hentet.'
    tast slut Enter
    vent_paa "Tak for denne gang"
    tast_til "(Ja/Nej)?"
    skaerm | grep -qF "Karl paa niveau $niveau (Ja/Nej)?" || fejl "Karl's game is not offered at level $niveau"
    tast Ja Enter
    karls_ark_som_foer
    ;;
  himmel-bed)
    # Frida was reborn at 1 life point and lay in heaven while the clock's monster took the garden
    # at its door; the game was kept so. "bed" carries her past the garden to the grove, and the
    # garden's monster is still there when she looks in on it.
    e2e=$(dirname "$verden")/../e2e
    verden=$e2e/himmel-bed
    { sed -n 1,69p "$e2e/tilfaelde/himmel-bed.ind"; echo slut; } >"$mappe/foer.ind"
    start 80 '"$SPIL" <"'"$mappe/foer.ind"'" >/dev/null; "$SPIL"'
    vent_paa "Frida paa niveau 2 (Ja/Nej)?"
    tast Ja Enter
    tast_til "Udgange  : | nord"
    vent_paa_prompt ""
    tast bed Enter
    vent_paa "$(printf 'Du beder, og et lys f\370rer dig uden om monstrene.')"
    vent_paa "Rum: En stille lund"
    tast "g vest" Enter
    vent_paa "Monstre  : | ulv"
    vent_paa_prompt ""
    skaerm | grep -v "^$" | tail -n 1 | grep -q "^1/20>$" || fejl "Frida is not at 1 life point"
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  taster-ved-pauser)
    # A command typed at a pause runs whole: at the level table's key pause, and typed ahead
    # while a long help stops at "-- mere". Enter and the space bar only end a pause.
    start 80 '"$SPIL"' 24
    vent_paa "hvad skal navnet vaere:"
    tast Karl Enter
    vent_paa "Tryk p"
    tast "kl?" Enter
    vent_paa "klokken er"
    tast h Enter stat Enter
    vent_paa "Erfaring"
    tast h Enter
    vent_paa "-- mere"
    tast Space
    vent_til_vaek "-- mere"
    vent_paa_prompt ""
    tast h Enter
    vent_paa "-- mere"
    tast Enter
    vent_til_vaek "-- mere"
    vent_paa_prompt ""
    # After a move the closing pause follows the date, which does not end its row, on a row of
    # its own.
    tast "g nord" Enter
    vent_paa "Rum:"
    tast slut Enter
    vent_paa "Tryk p"
    skaerm | grep -q "klokken er : [0-9:]*\$" || fejl "the date shares its row with the key pause"
    skaerm | grep -q "^Tryk p" || fejl "the key pause's text does not begin its row"
    tast_til_slut
    forvent_status 0
    ;;
  pause-efter-ctrl-z)
    # Back in the foreground at a key pause, the request for a key is drawn again.
    start 100 'set -m; "$SPIL"; echo "stoppet med $?"; fg'
    vent_paa "hvad skal navnet vaere:"
    tast Karl Enter
    vent_paa "Tryk p"
    tast C-z
    vent_paa "stoppet med 148"
    vent 'skaerm | grep -v "^$" | tail -n 1 | grep -q "^Tryk p"' "the key pause's request drawn again"
    tast Space
    vent_paa "Udgange"
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  resize-uden-spoegelser)
    kun_med_redigering
    # A half-typed line that runs over two rows, through narrower windows and a wider one: the
    # prompt is shown once.
    start 80 '"$SPIL"'
    til_prompten
    linje="tal med den gamle mand om vejen mod nord og om skoven bag klitterne hvor noget bevaeger sig"
    tast "$linje"
    vent 'skaerm | tr -d "\n" | grep -qF "bevaeger sig"' "the line typed"
    for bredde in 60 40 100; do
      ny_bredde "$bredde" "sig"
      vent '[ "$(skaerm | grep -c "10/10>")" -eq 1 ]' "one prompt on the screen $bredde wide"
    done
    tast C-u stat Enter
    vent_paa "Erfaring"
    tast slut Enter
    tast_til_slut
    ;;
  fire-gemte-spil)
    # Four kept games at 80x24 in the shipped world, whose loading fills most of the screen: the
    # list is never split from its question by "-- mere", and a listed character's name is an
    # answer.
    verden=$(cd "$verden/../../.." && pwd)
    gemte_spil Anna Bo Carl Dora
    start 80 '"$SPIL"' 24
    vent 'skaerm | grep -qF -e "-- mere" -e "Hvilket vil du"' "the list or a pause before it"
    if skaerm | grep -qF -- "-- mere"; then
      ! skaerm | grep -qF "Dine gemte spil" || fejl "the pager split the list from its question"
      tast Space
    fi
    vent_paa "Hvilket vil du fortsaette (1-4"
    for raekke in "Dine gemte spil" "Dora paa" "Carl paa" ". Bo paa" "Anna paa"; do
      skaerm | grep -qF "$raekke" || fejl "the list and its question are not on one screen: $raekke"
    done
    tast Bo Enter
    vent_paa "Velkommen tilbage, Bo!"
    tast Space
    vent_paa "Udgange"
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  valg-spoerges-igen)
    # A slip in the list of kept games is asked again and never starts a new game; each row tells
    # its game apart; "gemte" lists the saves in the game, and "hent" finds one whatever its case.
    verden=$(cd "$verden/../../.." && pwd)
    gemte_spil Anna Bo
    start 100 '"$SPIL"' 40
    vent_paa "Hvilket vil du fortsaette (1-2"
    skaerm | grep -q "  1\. Bo paa niveau [0-9]*, [0-9]* EP, .*, lige nu\$" ||
      fejl "the newest row lacks experience, room or age"
    tast 5 Enter
    vent_paa "Svar med et tal fra listen, Ja eller Nej:"
    tast x Enter
    vent '[ "$(skaerm | grep -c "Svar med et tal fra listen")" -ge 2 ]' "the question asked again"
    ! skaerm | grep -qF "hvad skal navnet vaere" || fejl "a slip started a new game"
    tast 2 Enter
    vent_paa "Velkommen tilbage, Anna!"
    tast Space
    vent_paa "Udgange"
    tast gemte Enter
    vent_paa "autogem-Bo: Bo p"
    tast "hent AUTOGEM-BO" Enter
    vent_paa 'Spillet "autogem-Bo" er hentet.'
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  mere-tasten)
    # A letter pressed alone to end "-- mere" begins the next line, shown there to be erased; an
    # arrow only turns the page; a Danish letter comes whole into the next line.
    start 80 '"$SPIL"' 24
    til_prompten
    tast h Enter
    vent_paa "-- mere"
    tast q
    vent_til_vaek "-- mere"
    vent_paa_prompt q
    tast BSpace stat Enter
    vent_paa "Erfaring"
    tast h Enter
    vent_paa "-- mere"
    tast Up
    vent_til_vaek "-- mere"
    vent_paa_prompt ""
    tast "kl?" Enter
    vent_paa "klokken er"
    ! skaerm | grep -qF -e "qstat" -e "[A" -e "OA" -e "Ukendt ord" || fejl "a key stayed in the line"
    tast h Enter
    vent_paa "-- mere"
    # "ø" alone is a word the answers know: only a whole letter is read as ost, which leads
    # nowhere from the first room.
    tast "$(printf '\303\270')" Enter
    vent_paa "Der er ingen udgang mod ost her."
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  mere-taster-i-tempo)
    # A command typed at "-- mere" at a player's pace, a key every 150 or 100 ms, reaches the
    # prompt whole, whichever pause each key meets, and runs.
    start 80 '"$SPIL"' 12
    forbi_sider "hvad skal navnet vaere:"
    tast Karl Enter
    forbi_sider "Tryk p"
    tast Space
    forbi_sider "Udgange"
    tast hjaelp Enter
    vent_paa "-- mere"
    tast_i_tempo 0.15 s t a t
    prompt_efter_sider stat
    tast Enter
    vent_paa "Erfaring"
    forbi_sider "venstre h"
    tast hjaelp Enter
    vent_paa "-- mere"
    tast_i_tempo 0.1 "$(printf '\303\270')" s t
    prompt_efter_sider "$(printf '\370')st"
    tast C-u slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  enter-ved-mere)
    kun_med_redigering
    # A second key after the one that turned the last page, typed in a burst or once the prompt
    # is back, clears nothing: the help's last page stays on the screen. What is typed next
    # begins the line.
    start 80 '"$SPIL"' 24
    til_prompten
    for par in "Enter Enter" "Enter -- Enter" "Up Enter" "Space Enter"; do
      tast h Enter
      vent_paa "-- mere"
      case $par in
        *--*)
          tast Enter
          vent_til_vaek "-- mere"
          vent_paa_prompt ""
          tast Enter
          ;;
        *) tast $par ;;
      esac
      tast x
      vent_paa_prompt x
      skaerm | grep -qF "Skriv hjaelp for at se alle" || fejl "$par at \"-- mere\" cleared the help's last page"
      [ "$(skaerm | grep -c "10/10>")" -eq 1 ] || fejl "$par at \"-- mere\" left more than one prompt"
      tast C-u
    done
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  resize-ved-mere-smal) resize_ved_mere 80 50 ;;
  resize-ved-mere-bred) resize_ved_mere 50 80 ;;
  stille-start)
    # The shipped world at 80x24: its loading is one row, so the name is asked on the first screen
    # with no request to page before it.
    verden=$(cd "$verden/../../.." && pwd)
    start 80 '"$SPIL"' 24
    vent_paa "hvad skal navnet vaere:"
    ! skaerm | grep -qF -- "-- mere" || fejl "the start paged before asking"
    skaerm | grep -A1 "^Indl.ser verden \.*\$" | grep -q "^verden er klar!\$" ||
      fejl "the loading is not one row of dots and the closing words"
    [ "$(skaerm | grep -c "^Indl.ser verden")" -eq 1 ] || fejl "the loading takes more than a row"
    ! skaerm | grep -q "^Hent:" || fejl "a file's own loading row is shown"
    tast Karl Enter
    vent_paa "Tryk p"
    tast Space
    vent_paa "Udgange"
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  ctrl-c-gemmer-paa-egen-raekke)
    # Ctrl-C at the prompt of a changed game: the line that says it was kept begins its own row,
    # not glued to the clock above it.
    start 100 '"$SPIL"'
    til_prompten
    tast zfreadgx Enter
    vent_paa "du faar : 500 EP"
    tast "g nord" Enter
    vent_paa "Rum:"
    tast C-c
    vent_paa "Dit spil er gemt"
    skaerm | grep -q "^Dit spil er gemt og kan" || fejl "the save line shares a row"
    forvent_status 130
    ;;
  resize-laegger-om)
    kun_med_redigering
    # Text already on the screen is laid out anew when the window changes its size: at 60 columns
    # the help's closing line breaks between words and its box is a box 60 wide, as new text would
    # be, and after 40 and back to 100 with a long half-typed line, the rows above the prompt are
    # all there, none blanked.
    gemte_spil Anna Bo
    start 80 '"$SPIL"' 50
    # A slip in the list, asked again: the answer typed stays with its question.
    vent_paa "Hvilket vil du fortsaette (1-2"
    tast 5 Enter
    vent_paa "Svar med et tal fra listen"
    tmx resize-window -t spil -x 70
    vent 'skaerm | grep -q "^Svar med et tal fra listen, Ja eller Nej: *\$"' "the question asked again, drawn again"
    skaerm | grep -q "? 5\$" || fejl "the answer typed is not laid out again"
    tmx resize-window -t spil -x 80
    tast Nej Enter
    til_prompten
    tast h Enter
    vent_paa "Skriv hjaelp for at se alle"
    vent_paa_prompt ""
    linje="tal med den gamle mand om vejen mod nord og om skoven bag klitterne hvor noget bevaeger sig"
    tast "$linje"
    vent 'skaerm | tr -d "\n" | grep -qF "bevaeger sig"' "the line typed"
    tmx resize-window -t spil -x 60
    vent '[ "$(samlet_besked "^Skriv hjaelp")" = "$(printf "Skriv hjaelp for at se alle kommandoer, ogs\345 find, gem, hent og slut.")" ]' \
      "the help's closing line broken between words at 60"
    skaerm | awk 'length > 60 { exit 1 }' || fejl "a row wider than the window of 60"
    skaerm | awk '/^\*/ && (length != 60 || !/\*$/) { exit 1 }' ||
      fejl "the help box is not a box as wide as the window"
    ny_bredde 40 "sig"
    # tmux joins the rows it wrapped itself at once; the game's own layout comes after.
    ny_bredde 100 "sig"
    vent 'skaerm | grep -qx "10/10>$linje"' "the typed line on one row at 100"
    skaerm | grep -v "^\$" | grep -B1 -x "10/10>$linje" | head -n 1 | grep -q "^Udgange  : | nord" ||
      fejl "the row above the prompt is not the exits"
    [ "$(skaerm | grep -ac "10/10>")" -eq 1 ] || { skaerm | cat -A; fejl "more than one prompt: $(skaerm | grep -ac "10/10>")"; }
    # A question that breaks anew at the new width is asked once, its rows broken as new text.
    tast C-u hvil Enter
    vent_paa "(Ja/Nej)?"
    tmx resize-window -t spil -x 70
    vent 'skaerm | grep -qx "(Ja/Nej)? *"' "the question's end on a row of its own"
    [ "$(skaerm | grep -ac "Du fornemmer fare")" -eq 1 ] || fejl "the question is shown twice"
    tast Nej Enter
    tast slut Enter
    tast_til_slut
    ;;
  to-vinduer-en-person)
    # Karl, in play in one window, is chosen in a second: it is told so and plays a copy under a
    # save name of its own. Each window's game is kept in its own autosave, whichever quits first;
    # once the first window is closed, its hold is gone and Karl is his own again.
    gemte_spil Karl
    gemt="$mappe/data/ruvovud"
    start 100 '"$SPIL"'
    vent_paa "Karl paa niveau 1 (Ja/Nej)?"
    tast Ja Enter
    vent_paa "Tryk p"
    tast Space
    vent_paa "Udgange"
    tast "g nord" Enter
    vent_paa "klitter med marehalm"
    ! skaerm | grep -qF "spilles lige nu" || fejl "the first game was told of another"
    nyt_vindue to '"$SPIL"; "$SPIL"'
    maal=spil:to
    vent_paa "Karl paa niveau 1 (Ja/Nej)?"
    tast Ja Enter
    vent_paa 'Karl spilles lige nu et andet sted ("autogem-Karl")'
    vent_paa "(K) eller"
    tast K Enter
    vent_paa 'Kopien gemmes som "autogem-Karl-2".'
    vent_paa "Tryk p"
    tast Space
    vent_paa "Udgange"
    tast zfreadgx Enter
    vent_paa "du faar : 500 EP"
    # A move, so that time has passed and quitting pauses once.
    tast "g nord" Enter
    tast slut Enter
    vent_paa "Tak for denne gang"
    vent 'skaerm | grep -v "^$" | tail -n 1 | grep -q "^Tryk p"' "the closing pause"
    tast Space
    vent_paa "Hvilket vil du"
    grep -q "erfaring=1000 " "$gemt/autogem-Karl-2.gem" || fejl "the copy was not kept apart"
    grep -q "erfaring=500 " "$gemt/autogem-Karl.gem" || fejl "the copy went into Karl's autosave"
    # The first window closed: its game hangs up and keeps what it played (the move).
    tmx kill-window -t spil:0
    vent '! grep -q "^aktuelt-rum 1\$" "$gemt/autogem-Karl.gem"' "the first game kept on its hang-up"
    grep -q "erfaring=500 " "$gemt/autogem-Karl.gem" || fejl "the first game lost its own"
    # It keeps its save before it ends, and only its end lets go of its hold: the lock the second
    # game asks for is free.
    vent 'flock -n "$gemt/.autogem-Karl.gem.spilles" true' "the first game to end and let go of Karl"
    tast 2 Enter
    vent_paa "Velkommen tilbage, Karl!"
    ! skaerm | grep -qF "(K) eller" || fejl "a closed window's hold still held"
    tast Space
    vent_paa "Udgange"
    tast slut Enter
    vent_paa "Tak for denne gang"
    ;;
  *)
    echo "unknown case: $tilfaelde"
    exit 2
    ;;
esac
echo "ok: $tilfaelde"
