// The lint of the page's code, its build and its tests (npx eslint . in web/, run by
// scripts/check-format.sh): the faults a linter finds, not matters of layout, which Prettier keeps.

import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    languageOptions: { ecmaVersion: 'latest', sourceType: 'module', globals: globals.browser },
    rules: {
      // `== null` is the one loose comparison that says what it means: null or undefined.
      eqeqeq: ['error', 'always', { null: 'ignore' }],
      // A name taken out of an object only to leave it out of the rest says so by its `_`.
      'no-unused-vars': ['error', { caughtErrors: 'none', ignoreRestSiblings: true }],
      // The terminal's escape sequences are what the page's patterns look for.
      'no-control-regex': 'off',
      // A pattern of HTML's indentation reads best with its spaces as they stand in the file.
      'no-regex-spaces': 'off',
      'no-var': 'error',
      'prefer-const': 'error',
      'no-throw-literal': 'error',
      'no-self-compare': 'error',
      'no-template-curly-in-string': 'error',
      'no-unreachable-loop': 'error',
      'no-constant-binary-expression': 'error',
      'no-new-wrappers': 'error',
      'array-callback-return': 'error',
    },
  },
  // The checker's Worker.
  { files: ['**/*.worker.mjs'], languageOptions: { globals: globals.worker } },
  // The service worker; the build puts the list of files in place of self.__WB_MANIFEST.
  { files: ['arbejder/sw.js'], languageOptions: { globals: globals.serviceworker } },
  // Emscripten's --pre-js: a script inside the game's module, beside the module's own names.
  {
    files: ['spil/forbindelse.js'],
    languageOptions: {
      sourceType: 'script',
      globals: Object.fromEntries(
        [
          ...['Module', 'FS', 'IDBFS', 'ENV', 'HEAPU8', 'ExitStatus'],
          ...['addRunDependency', 'removeRunDependency'],
          // The game's own functions that the build exports.
          ...['_ruvovud_giv', '_ruvovud_linjeplads'],
        ].map((navn) => [navn, 'readonly']),
      ),
    },
  },
  // The build and the tests run in Node; the tests hand functions to the browser to run there.
  {
    files: ['*.mjs', 'forfatter/skriv-filformater.mjs', 'test/**'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
