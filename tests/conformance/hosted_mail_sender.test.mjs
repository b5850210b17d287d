// The hosted mail sender (backend/functions/sendOutgoingEmails) run in node
// against the local back end's database and the Resend stand-in: queued
// mail sent, refused, retried with back-off and failed at the last attempt,
// one Idempotency-Key per mail, and a pass only for the scheduler's key.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash, randomUUID } from 'node:crypto';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import postgres from 'postgres';
import { backend, parishOwner, startBackend, stopBackend } from './harness.mjs';
import { loadFunction } from './deno_function.mjs';
import { ResendStandIn } from '../support/resend_stand_in.mjs';

const resend = new ResendStandIn('re_hosted_key');
let sql;
let dbUrl;
let owner;

// The cluster's socket folder: in the data folder, or where the postgres user can reach it when run as root.
function socketDir() {
  const data = join(backend.dir, 'data', 'postgres');
  if (existsSync(join(data, 'socket'))) return join(data, 'socket');
  return `/var/tmp/sarvel-local-backend-${createHash('sha256').update(data).digest('hex').slice(0, 16)}/socket`;
}

before(async () => {
  await startBackend();
  await resend.start();
  // The client takes a socket folder and the user from the environment when the address names neither.
  process.env.PGHOST = socketDir();
  process.env.PGUSER = 'postgres';
  dbUrl = 'postgres:///postgres';
  sql = postgres(dbUrl, { max: 1, onnotice: () => {} });
  owner = await parishOwner('mail');
  // The parish's own address, for replies.
  assert.equal((await owner.client.from('parishes').update({ email: 'kancelaria@parafia-mail.example' })
    .eq('id', owner.parishId)).error, null);
}, { timeout: 180000 });
after(async () => {
  await sql?.end();
  await resend.stop();
  await stopBackend();
});

// A confirmation of a new intention of the owner's parish, to its orderer.
async function queue(to, subject = 'Potwierdzenie intencji', body = 'Szczęść Boże,\n<b>intencja</b> przyjęta.') {
  const intentionId = `i-${randomUUID()}`;
  const stored = await owner.client.from('intentions').insert({ id: intentionId, parish_id: owner.parishId, description: 'Za śp. Jana' });
  assert.equal(stored.error, null);
  const { data, error } = await owner.client.functions.invoke('sendIntentionConfirmation', {
    body: { parishId: owner.parishId, intentionId, to, subject, body },
  });
  assert.equal(error, null);
  return data.id;
}

const mailOf = async (id) => (await sql`SELECT status, attempts, provider_id, last_error,
  extract(epoch FROM next_attempt_at - now()) AS wait FROM private.outgoing_emails WHERE id = ${id}`)[0];

function sender(env = {}) {
  return loadFunction('sendOutgoingEmails', {
    SUPABASE_SERVICE_ROLE_KEY: 'service-role-secret',
    SUPABASE_DB_URL: dbUrl,
    RESEND_API_KEY: 're_hosted_key',
    RESEND_FROM_EMAIL: 'Parafia <kancelaria@example.org>',
    RESEND_API_URL: resend.url,
    ...env,
  });
}

const pass = (send, key = 'service-role-secret') =>
  send({ method: 'POST', headers: { Authorization: `Bearer ${key}`, 'Content-Type': 'application/json' }, body: '{}' });

describe('hosted mail sender', () => {
  test('queued mail is sent, refused or queued again with a growing wait, then failed at the fifth attempt', async () => {
    const send = await sender();
    const ok = await queue('anna@example.org');
    const refused = await queue('nobody@example.org');
    const busy = await queue('busy@example.org');
    resend.script.set('nobody@example.org', [422]);
    resend.script.set('busy@example.org', [503, 503, 200]);
    const first = await pass(send);
    assert.equal(first.status, 200);
    assert.deepEqual(await first.json(), { sent: 1, retrying: 1, failed: 1 });
    assert.deepEqual(resend.problems, []);
    const sent = await mailOf(ok);
    assert.equal(sent.status, 'sent');
    assert.match(sent.provider_id, /^[0-9a-f-]{36}$/);
    const failed = await mailOf(refused);
    assert.equal(failed.status, 'failed');
    assert.match(failed.last_error, /^HTTP 422/);
    let waiting = await mailOf(busy);
    assert.equal(waiting.status, 'queued');
    assert.ok(waiting.wait > 25 && waiting.wait <= 30, `waits ${waiting.wait} s`);
    // Not yet due: the next pass leaves it.
    assert.deepEqual(await (await pass(send)).json(), { sent: 0, retrying: 0, failed: 0 });
    await sql`UPDATE private.outgoing_emails SET next_attempt_at = now() WHERE id = ${busy}`;
    await pass(send);
    waiting = await mailOf(busy);
    assert.equal(waiting.attempts, 2);
    assert.ok(waiting.wait > 55 && waiting.wait <= 60, `waits ${waiting.wait} s`);
    await sql`UPDATE private.outgoing_emails SET next_attempt_at = now() WHERE id = ${busy}`;
    await pass(send);
    assert.equal((await mailOf(busy)).status, 'sent');

    // One key per mail, the same on each of its attempts.
    const keys = (to) => resend.requests.filter((r) => r.body.to[0] === to).map((r) => r.headers['idempotency-key']);
    assert.deepEqual(keys('busy@example.org'), Array(3).fill(`sarvel-mail/${busy}`));
    assert.deepEqual(keys('anna@example.org'), [`sarvel-mail/${ok}`]);
    const request = resend.requests.find((r) => r.body.to[0] === 'anna@example.org').body;
    // The service's address under the parish's name; replies go to the parish.
    assert.equal(request.from, '"Parafia mail przez Sarvel" <kancelaria@example.org>');
    assert.equal(request.reply_to, 'kancelaria@parafia-mail.example');
    assert.equal(request.text, 'Szczęść Boże,\n<b>intencja</b> przyjęta.');
    assert.ok(request.html.includes('Szczęść Boże,<br>\n&lt;b&gt;intencja&lt;/b&gt; przyjęta.'), request.html);

    // Retryable answers end at the fifth attempt.
    const hopeless = await queue('down@example.org');
    resend.script.set('down@example.org', [500]);
    await sql`UPDATE private.outgoing_emails SET attempts = 4 WHERE id = ${hopeless}`;
    assert.deepEqual(await (await pass(send)).json(), { sent: 0, retrying: 0, failed: 1 });
    assert.equal((await mailOf(hopeless)).status, 'failed');

    // The office reads what became of its own mail.
    const status = await owner.client.functions.invoke('outgoingEmailStatus', { body: { id: ok } });
    assert.equal(status.data.status, 'sent');
  });

  test('only the scheduler key starts a pass, and without a Resend key the mail stays queued', async () => {
    const id = await queue('later@example.org');
    const before = resend.requests.length;
    for (const key of [backend.anonKey, owner.token, 'service-role-secreT']) {
      const r = await pass(await sender(), key);
      assert.equal(r.status, 403);
    }
    assert.equal((await pass(await sender({ RESEND_API_KEY: '' }))).status, 200);
    assert.equal(resend.requests.length, before);
    const mail = await mailOf(id);
    assert.equal(mail.status, 'queued');
    assert.equal(mail.attempts, 0);
  });
});
