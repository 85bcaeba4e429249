// Graphviz keeps its plugin configuration, and fontconfig and GLib (under the text layout) their
// caches, until the process ends; LeakSanitizer counts them as leaks of every program that renders
// a map. They are the libraries' own, so a build with the sanitizers is told to pass them over.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libgvc.so\n"
         "leak:libfontconfig.so\n"
         "leak:libglib-2.0.so\n";
}
