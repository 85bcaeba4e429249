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
skaerm() {
  tmx capture-pane -p -t spil | iconv -c -f UTF-8 -t ISO-8859-1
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
  tmx send-keys -t spil "$@"
}

# Starts a terminal `bredde` columns wide running `skal` (shell commands) in the world folder; the
# game is "$SPIL" there. The shell catches Ctrl-C and SIGTERM itself, so it outlives the game and
# records what the game left: its exit status and the terminal's modes.
start() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is missing (Debian package tmux): the terminal tests are skipped"
    exit 77
  fi
  bredde=$1
  cat >"$mappe/skal.sh" <<SKAL
trap : INT TERM
$2
echo "status=\$?" > "$mappe/status"
stty -a > "$mappe/stty"
exec sleep 600
SKAL
  tmx new-session -d -x "$bredde" -y 40 -s spil -c "$verden" \
    env -i PATH="$PATH" TERM=screen LC_ALL=C.UTF-8 HOME="$mappe/hjem" \
    XDG_DATA_HOME="$mappe/data" RUVOVUD_SEED=1 SPIL="$spil" /bin/sh "$mappe/skal.sh"
}

# From the name prompt to the first command prompt.
til_prompten() {
  vent_paa "hvad skal navnet vaere:"
  tast Karl Enter
  vent_paa "Tryk p"
  tast x
  vent_paa "Udgange"
}

# Presses a key at every pause until the game has ended.
tast_til_slut() {
  vent 'tast x; sleep 0.2; [ -s "$mappe/status" ]' "the game to end"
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

case $tilfaelde in
  ombrydning-100) ombrydning 100 ;;
  ombrydning-60) ombrydning 60 ;;
  historik)
    if [ "$redigering" != ja ]; then
      echo "built without libedit: no history to test"
      exit 77
    fi
    start 100 '"$SPIL"; "$SPIL"'
    til_prompten
    tast h Enter
    vent_paa "hjaelp"
    tast zzz Enter
    vent_til_vaek "hjaelp"
    # Typed in UTF-8, the name reaches the game as one Latin-1 byte a letter and comes back whole.
    tast "tal Søren" Enter
    vent_paa "$(printf 'hej S\370ren.')"
    tast Up Up Up
    vent_paa_prompt h
    tast Enter
    vent_paa "hjaelp"
    tast slut Enter
    vent_paa "Tak for denne gang"
    # The first game took time, so the second offers to go on with it; a new game it is.
    vent 'tast x; sleep 0.2; skaerm | grep -qF "(Ja/Nej)?"' "the second game"
    tast Nej Enter
    # The second game calls back the commands of the first.
    til_prompten
    tast Up
    vent_paa_prompt slut
    tast Up Enter
    vent_paa "hjaelp"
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
  ctrl-c-ved-pause)
    start 100 '"$SPIL"'
    vent_paa "hvad skal navnet vaere:"
    # A world without problems has no word of the checker.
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
  tjek-henvisning)
    # A world with broken lines: after the loader's messages, a line points to the checker.
    e2e=$(cd "$verden/../../e2e/verden" && pwd)
    start 100 '"$SPIL" --verden "'"$e2e"'"'
    vent_paa "hvad skal navnet vaere:"
    skaerm | grep -qF "ruvovud: 4 problemer i datafilerne; se fil og linje med: ruvovud-tjek" ||
      fejl "no line points to the checker"
    tast Karl Enter
    vent_paa "Tryk p"
    tast x
    vent_paa "Udgange"
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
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
    tast x
    vent_paa "Dit spil er gemt"
    [ -s "$mappe/data/ruvovud/autogem.gem" ] || fejl "no autosave in the data folder"
    vent_paa "Karl paa niveau 1 (Ja/Nej)?"
    tast Ja Enter
    # The level table's pause comes after the closing pause, which is still on the screen.
    vent '[ "$(skaerm | grep -c "Tryk p")" -ge 2 ]' "the level table's pause"
    tast x
    vent_paa "Udgange"
    tast stat Enter
    vent_paa "Erfaring   : 500/"
    tast slut Enter
    vent_paa "Tak for denne gang"
    tast x
    vent_paa "(Ja/Nej)?"
    tast Nej Enter
    vent_paa "hvad skal navnet vaere:"
    tast Karl Enter
    vent_paa "Tryk p"
    tast x
    vent_paa "Udgange"
    tast slut Enter
    tast_til_slut
    forvent_status 0
    ;;
  *)
    echo "unknown case: $tilfaelde"
    exit 2
    ;;
esac
echo "ok: $tilfaelde"
