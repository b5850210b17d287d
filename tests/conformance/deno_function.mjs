// Runs one of backend/functions' sources (TypeScript for the service's Deno
// runtime) in node: its types stripped by sucrase, its imports pointed at the
// transpiled shared files and at node's own packages, and a small Deno
// (serve, env) that hands back the request handler it serves.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { transform } from 'sucrase';

const functionsDir = resolve(dirname(fileURLToPath(import.meta.url)), '../../backend/functions');

function transpile(source, outDir, name) {
  const { code } = transform(readFileSync(source, 'utf8'), { transforms: ['typescript'], disableESTransforms: true });
  const pointed = code
    .replace(/from\s+"npm:([^@"]+)@[^"]*"/g, (_, pkg) => `from ${JSON.stringify(import.meta.resolve(pkg))}`)
    .replace(/from\s+"\.\.\/_shared\/([a-z_]+)\.ts"/g, (_, shared) => `from "./${shared}.mjs"`);
  const out = join(outDir, `${name}.mjs`);
  writeFileSync(out, pointed);
  return out;
}

// The handler of backend/functions/<name>/index.ts with the given environment.
export async function loadFunction(name, env) {
  const outDir = mkdtempSync(join(tmpdir(), `sarvel-function-${name}-`));
  transpile(join(functionsDir, '_shared', 'rpc.ts'), outDir, 'rpc');
  const entry = transpile(join(functionsDir, name, 'index.ts'), outDir, name);
  let handler = null;
  const deno = {
    serve(h) { handler = h; },
    env: { get: (key) => env[key] },
  };
  // The runtime's global is there while the function loads and while it answers.
  const withDeno = async (run) => {
    globalThis.Deno = deno;
    try {
      return await run();
    } finally {
      delete globalThis.Deno;
    }
  };
  try {
    await withDeno(() => import(pathToFileURL(entry).href));
  } finally {
    rmSync(outDir, { recursive: true, force: true });
  }
  if (!handler) throw new Error(`${name} serves nothing`);
  return (init) => withDeno(() => handler(new Request('http://functions.local/', init)));
}
