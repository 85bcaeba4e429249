#pragma once

#include <string_view>

#include "KunForsider.h"

// What the game in the browser shows, gathered while it runs and handed to the page in one go
// when it waits for the player's line or ends (web/spil/forbindelse.js): a JSON array in Latin-1,
// one record for each thing shown, in order. A piece is `{"art": name, "tekst": text}`, a box's
// piece `{"art": "boks", "raekker": [its rows in parts]}`; the terminal view shows a piece's text
// as it is, so its bytes cross only where the console laid them out otherwise (`"skaerm"`).
// What the console writes outside any piece (a cleared screen, a line end) is `{"skaerm": bytes}`;
// a wait for a key where it came is `{"vent": "tast"}`, the line the game waits for
// `{"vent": "linje", "art": kind, "prompt": text}`. What the game writes to standard error is the
// piece `{"art": "fejl", "tekst": text}`, which the terminal view shows too.
namespace konsol::udbakke {

// The console's bytes written from here on are the piece `tekst` of the kind `art`, until
// stykketSlut: before it, what the console wrote belongs to no piece.
void stykkeBegynder(std::string_view art, std::string_view tekst);
// Like stykkeBegynder, for a box: its rows go to the page in their parts, frame and text apart.
void boksBegynder(std::string_view tekst);
void stykketSlut();
// A piece the console shows nothing of: "ryd" and "raekke", the layout the reading view follows.
void layout(std::string_view art);
// The game pauses for a key here, and goes on at once: the page holds back what follows.
void ventPaaTast();
// The game waits for a line of the kind `art`, after `prompt`, the text before the cursor.
void ventPaaLinje(std::string_view art, std::string_view prompt);
// Hands all gathered to the page, in one call; ready to gather anew.
void send();

// The window's width and height (0: the page never pages), as the page last gave them.
void saetStoerrelse(int kolonner, int raekker);
int kolonner();
int raekker();

}  // namespace konsol::udbakke
