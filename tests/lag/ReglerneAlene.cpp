// Linked with every unit of one layer and of the layers below it, and nothing else: a unit that
// calls into a layer above leaves a symbol no unit defines, and this program does not link.
int main() {}
