#pragma once

// The console belongs to the front-ends and the tools, which link it (ruvovud_konsol), and never to
// the rules: they tell and ask through their narrator. A rule that includes a header of the console
// stops here.
#ifndef RUVOVUD_KONSOL
#error "the console is for the front-ends: the rules tell and ask through fortaeller/Fortaeller.h"
#endif
