// Starts one local back end for the suite and hands out clients of the
// service's official JavaScript library pointed at it.
import { execFileSync, spawn } from 'node:child_process';
import { chmodSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { randomBytes, randomUUID } from 'node:crypto';
import { createInterface } from 'node:readline';
import WebSocket from 'ws';
import { createClient } from '@supabase/supabase-js';

export const backend = {};

export async function startBackend() {
  const exe = process.env.SARVEL_LOCAL_BACKEND_EXE;
  if (!exe) throw new Error('SARVEL_LOCAL_BACKEND_EXE names the server to test');
  const dir = mkdtempSync(join(tmpdir(), 'sarvel-conformance-'));
  // The database server may run as another user; it must be able to pass through.
  chmodSync(dir, 0o711);
  const keysFile = join(dir, 'keys.json');
  const dataDir = join(dir, 'data');
  copyFreshData(dataDir);
  const secret = randomBytes(36).toString('base64url');
  const child = spawn(exe, ['--data-dir', dataDir, '--enable-test-control', '--keys-file', keysFile,
    '--exit-with-stdin', '--no-fsync', '--bcrypt-cost', '4'], {
    env: { ...process.env, SARVEL_LOCAL_BACKEND_JWT_SECRET: secret },
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  const ready = await new Promise((resolve, reject) => {
    const lines = createInterface({ input: child.stdout });
    const timer = setTimeout(() => reject(new Error('the local back end did not start')), 120000);
    lines.on('line', (line) => {
      try {
        const m = JSON.parse(line);
        if (m.ready) {
          clearTimeout(timer);
          resolve(m);
        }
      } catch { /* not the ready line */ }
    });
    child.on('exit', (code) => reject(new Error(`the local back end exited with ${code}`)));
  });
  const keys = JSON.parse(readFileSync(keysFile, 'utf8'));
  Object.assign(backend, { url: ready.url, anonKey: keys.anon_key, serviceKey: keys.service_key, child, dir });
}

// A fresh back end's data made once for the build (sarvel-test-backend
// template): a copy starts in about a second where initdb and the schema take
// several. Without the tool the server starts from an empty folder.
function copyFreshData(dataDir) {
  const tool = process.env.SARVEL_TEST_BACKEND_TOOL;
  if (!tool) return;
  let template = '';
  try {
    template = execFileSync(tool, ['template'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] }).trim();
  } catch {
    return;
  }
  if (!template) return;
  mkdirSync(dataDir, { recursive: true, mode: 0o711 });
  try {
    // cp keeps the owners and modes that PostgreSQL insists on.
    execFileSync('cp', ['-a', `${template}/.`, dataDir], { stdio: 'inherit' });
  } catch {
    // A half copy is no cluster: start from an empty folder instead.
    rmSync(dataDir, { recursive: true, force: true });
  }
}

export async function stopBackend() {
  if (!backend.child) return;
  const exited = new Promise((resolve) => backend.child.on('exit', resolve));
  backend.child.stdin.end();
  await exited;
  rmSync(backend.dir, { recursive: true, force: true });
}

// A client of the official library, as an application would make it.
export function officialClient() {
  return createClient(backend.url, backend.anonKey, {
    auth: { persistSession: false, autoRefreshToken: false },
    // Node 20 has no global WebSocket; the library takes one.
    realtime: { transport: WebSocket, heartbeatIntervalMs: 5000 },
  });
}

export async function control(action, body = {}) {
  const r = await fetch(`${backend.url}/_test/${action}`, {
    method: 'POST',
    headers: { apikey: backend.serviceKey, Authorization: `Bearer ${backend.serviceKey}`, 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  });
  if (!r.ok) throw new Error(`control ${action} refused: ${r.status}`);
}

// A signed-in user who owns a new parish (the server grants the owner).
export async function parishOwner(label) {
  const client = officialClient();
  const email = `${label}-${randomUUID()}@example.org`;
  const { data, error } = await client.auth.signUp({ email, password: 'Haslo-123' });
  if (error) throw error;
  const parishId = `parish-${randomUUID()}`;
  const created = await client.from('parishes').insert({ id: parishId, name: `Parafia ${label}` });
  if (created.error) throw new Error(JSON.stringify(created.error));
  return { client, email, userId: data.user.id, parishId, token: data.session.access_token };
}

// A raw REST request with a user's token, for what the library never sends.
export async function rest(method, pathAndQuery, token, { body, headers = {} } = {}) {
  const r = await fetch(`${backend.url}/rest/v1/${pathAndQuery}`, {
    method,
    headers: { apikey: backend.anonKey, Authorization: `Bearer ${token}`, 'Content-Type': 'application/json', ...headers },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await r.text();
  return { status: r.status, headers: r.headers, body: text === '' ? null : JSON.parse(text) };
}

export function waitFor(predicate, timeoutMs = 5000) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const tick = () => {
      if (predicate()) return resolve();
      if (Date.now() - started > timeoutMs) return reject(new Error('timed out waiting'));
      setTimeout(tick, 20);
    };
    tick();
  });
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
