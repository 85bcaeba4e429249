// The static server of the pages' tests: the play script's (http-server, precompressed files
// and all), on a port the system picks free as it binds. http-server's own "-p 0" looks for a
// free port first and binds it after, and two tests that look at once pick the same one.
//
//   node web/test/statisk-server.mjs <folder>   (prints "http://127.0.0.1:<port>/")
import httpServer from 'http-server';

const server = httpServer.createServer({ root: process.argv[2], gzip: true, brotli: true });
server.listen(0, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.server.address().port}/`);
});
