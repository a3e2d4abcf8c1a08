// A small static file server for the built page, on the loopback address only.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.json': 'application/json', '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.wav': 'audio/wav',
  '.ttf': 'font/ttf', '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.pack': 'application/octet-stream',
};

// Resolves with { url, close(), setRoot(folder) } once listening (port 0: any free port);
// setRoot serves another build at the same address, as a site updated in place.
export function serve(root, port = 0) {
  let base = path.resolve(root);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const file = path.resolve(base, '.' + decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
    if (!file.startsWith(base + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, stat) => {
      if (err || !stat.isFile()) {
        res.writeHead(404).end();
        return;
      }
      // As a static host does: the browser may keep a file and asks each time whether it changed.
      const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
      const headers = { 'Cache-Control': 'no-cache', ETag: tag, 'Last-Modified': stat.mtime.toUTCString() };
      if (req.headers['if-none-match'] === tag) {
        res.writeHead(304, headers).end();
        return;
      }
      fs.readFile(file, (readErr, data) => {
        if (readErr) {
          res.writeHead(404).end();
          return;
        }
        res.writeHead(200, { ...headers, 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
        res.end(data);
      });
    });
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((r) => { server.closeAllConnections(); server.close(r); }),
        setRoot: (folder) => { base = path.resolve(folder); },
      });
    });
  });
}

// `node serve.mjs [folder] [port]`: serves the page by hand.
if (import.meta.url === `file://${process.argv[1]}`) {
  const root = process.argv[2] || path.join(path.dirname(new URL(import.meta.url).pathname), '../../build/web/site');
  const server = await serve(root, Number(process.argv[3] || 8080));
  console.log(`Serving ${root} at ${server.url} (Ctrl-C stops)`);
}
