// Linked with every unit of the rules and nothing else: a rule that calls into the console, or into
// any front-end, leaves a symbol no unit defines, and this program does not link.
int main() {}
