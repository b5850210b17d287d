// The local back end driven by the hosted service's official JavaScript
// client: what it sends must be answered as the service answers it. Where our
// own client sends something else for the same operation, a test here says
// why both are right.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHmac, randomUUID } from 'node:crypto';
import WebSocket from 'ws';
import { createClient } from '@supabase/supabase-js';
import { backend, control, officialClient, parishOwner, rest, sleep, startBackend, stopBackend, waitFor } from './harness.mjs';

before(startBackend, { timeout: 180000 });
after(stopBackend);

const ids = (rows) => rows.map((r) => r.id);

// RFC 6238 with the otpauth defaults, for the authenticator app the test plays.
function totp(base32, stepOffset = 0) {
  const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567';
  let bits = '';
  for (const c of base32.replace(/=+$/, '').toUpperCase()) bits += alphabet.indexOf(c).toString(2).padStart(5, '0');
  const key = Buffer.from(bits.match(/.{8}/g).map((b) => parseInt(b, 2)));
  const counter = Buffer.alloc(8);
  counter.writeBigUInt64BE(BigInt(Math.floor(Date.now() / 30000) + stepOffset));
  const mac = createHmac('sha1', key).update(counter).digest();
  const offset = mac[19] & 0x0f;
  return String((mac.readUInt32BE(offset) & 0x7fffffff) % 1000000).padStart(6, '0');
}

describe('second factor', () => {
  test('enroll, challenge and verify a TOTP factor; the level follows; unenrolling needs aal2', async () => {
    const owner = await parishOwner('mfa');
    const { client } = owner;
    const enrolled = await client.auth.mfa.enroll({ factorType: 'totp', friendlyName: 'Sarvel' });
    assert.equal(enrolled.error, null);
    assert.equal(enrolled.data.type, 'totp');
    assert.match(enrolled.data.totp.uri, /^otpauth:\/\/totp\//);
    assert.match(enrolled.data.totp.qr_code, /^data:image\/svg\+xml/);
    const factorId = enrolled.data.id;
    const wrong = await client.auth.mfa.challengeAndVerify({ factorId, code: totp(enrolled.data.totp.secret, 5) });
    assert.equal(wrong.error.code, 'mfa_verification_failed');
    // The same code again below: computed once, so that a step boundary between the two cannot turn it into a new one.
    const firstCode = totp(enrolled.data.totp.secret);
    const verified = await client.auth.mfa.challengeAndVerify({ factorId, code: firstCode });
    assert.equal(verified.error, null);
    const level = await client.auth.mfa.getAuthenticatorAssuranceLevel();
    assert.equal(level.data.currentLevel, 'aal2');
    assert.equal(level.data.nextLevel, 'aal2');
    assert.ok(level.data.currentAuthenticationMethods.some((m) => m.method === 'totp'));
    const listed = await client.auth.mfa.listFactors();
    assert.deepEqual(listed.data.totp.map((f) => f.id), [factorId]);
    assert.equal((await client.from('parishes').select('id')).data.length, 1);

    // A second device signs in with the password alone: aal1, owing aal2, and no parish rows.
    const other = officialClient();
    assert.equal((await other.auth.signInWithPassword({ email: owner.email, password: 'Haslo-123' })).error, null);
    const owing = await other.auth.mfa.getAuthenticatorAssuranceLevel();
    assert.equal(owing.data.currentLevel, 'aal1');
    assert.equal(owing.data.nextLevel, 'aal2');
    assert.deepEqual((await other.from('parishes').select('id')).data, []);
    const early = await other.auth.mfa.unenroll({ factorId });
    assert.equal(early.error.code, 'insufficient_aal');
    // The code already used counts no more; the next step's does.
    const reused = await other.auth.mfa.challengeAndVerify({ factorId, code: firstCode });
    assert.equal(reused.error.code, 'mfa_verification_failed');
    const next = await other.auth.mfa.challengeAndVerify({ factorId, code: totp(enrolled.data.totp.secret, 1) });
    assert.equal(next.error, null);
    assert.equal((await other.from('parishes').select('id')).data.length, 1);
    const refreshed = await other.auth.refreshSession();
    assert.equal(refreshed.error, null);
    assert.equal((await other.auth.mfa.getAuthenticatorAssuranceLevel()).data.currentLevel, 'aal2');
    assert.equal((await other.auth.mfa.unenroll({ factorId })).error, null);
    assert.equal((await other.auth.mfa.listFactors()).data.all.length, 0);
  });

  test('a broken bearer at the user route gets the auth service\'s answer, not the REST one', async () => {
    const r = await fetch(`${backend.url}/auth/v1/user`, {
      headers: { apikey: backend.anonKey, Authorization: `Bearer ${backend.anonKey.split('.')[0]}.e30.x` },
    });
    assert.equal(r.status, 403);
    const body = await r.json();
    assert.equal(body.error_code, 'bad_jwt');
    assert.equal(body.code, 403);
  });
});

describe('auth', () => {
  test('sign-up, sign-in, refresh and sign-out', async () => {
    const client = officialClient();
    const email = `auth-${randomUUID()}@example.org`;
    const signedUp = await client.auth.signUp({ email, password: 'Haslo-123', options: { data: { role: 'pastor' } } });
    assert.equal(signedUp.error, null);
    assert.ok(signedUp.data.session.access_token);
    assert.equal(signedUp.data.user.user_metadata.role, 'pastor');
    const wrong = await client.auth.signInWithPassword({ email, password: 'zle-haslo' });
    assert.equal(wrong.error.code, 'invalid_credentials');
    const signedIn = await client.auth.signInWithPassword({ email, password: 'Haslo-123' });
    assert.equal(signedIn.error, null);
    const refreshed = await client.auth.refreshSession();
    assert.equal(refreshed.error, null);
    assert.notEqual(refreshed.data.session.refresh_token, signedIn.data.session.refresh_token);
    const user = await client.auth.getUser();
    assert.equal(user.data.user.email, email);
    assert.equal((await client.auth.signOut()).error, null);
  });

  test('a refresh token replayed within the reuse interval gets the active token; the session goes on', async () => {
    // Two tabs of one session: the first rotates the token, the second still holds the old one.
    const first = officialClient();
    const email = `reuse-${randomUUID()}@example.org`;
    const signedUp = await first.auth.signUp({ email, password: 'Haslo-123' });
    assert.equal(signedUp.error, null);
    const second = officialClient();
    const { session } = signedUp.data;
    assert.equal((await second.auth.setSession({ access_token: session.access_token, refresh_token: session.refresh_token })).error, null);
    const rotated = await first.auth.refreshSession();
    assert.equal(rotated.error, null);
    const replayed = await second.auth.refreshSession();
    assert.equal(replayed.error, null);
    assert.equal(replayed.data.session.refresh_token, rotated.data.session.refresh_token);
    assert.equal((await first.auth.getUser()).data.user.email, email);
    assert.equal((await second.auth.getUser()).data.user.email, email);
    // The active token rotates on as usual.
    const next = await first.auth.refreshSession();
    assert.equal(next.error, null);
    assert.notEqual(next.data.session.refresh_token, rotated.data.session.refresh_token);
  });

  test('sign-up with confirmation required returns no session until the address is confirmed', async () => {
    await control('auth_settings', { mailer_autoconfirm: false });
    try {
      const client = officialClient();
      const email = `confirm-${randomUUID()}@example.org`;
      const { data, error } = await client.auth.signUp({ email, password: 'Haslo-123' });
      assert.equal(error, null);
      assert.equal(data.session, null);
      assert.equal(data.user.email, email);
      const early = await client.auth.signInWithPassword({ email, password: 'Haslo-123' });
      assert.equal(early.error.code, 'email_not_confirmed');
      await control('confirm_email', { email });
      const later = await client.auth.signInWithPassword({ email, password: 'Haslo-123' });
      assert.equal(later.error, null);
      assert.ok(later.data.session.access_token);
    } finally {
      await control('auth_settings', { mailer_autoconfirm: true });
    }
  });


  test('OAuth sign-in by the authorisation code with PKCE', async () => {
    const email = `oauth-${randomUUID()}@example.org`;
    await control('oauth_identity', { provider: 'google', email });
    const client = createClient(backend.url, backend.anonKey, {
      auth: { persistSession: false, autoRefreshToken: false, flowType: 'pkce', detectSessionInUrl: false },
    });
    const { data, error } = await client.auth.signInWithOAuth({
      provider: 'google', options: { redirectTo: 'http://127.0.0.1:9/callback', skipBrowserRedirect: true },
    });
    assert.equal(error, null);
    const started = new URL(data.url);
    assert.equal(started.searchParams.get('code_challenge_method').toLowerCase(), 's256');
    const answer = await fetch(data.url, { redirect: 'manual' });
    assert.equal(answer.status, 302);
    const code = new URL(answer.headers.get('location')).searchParams.get('code');
    const exchanged = await client.auth.exchangeCodeForSession(code);
    assert.equal(exchanged.error, null);
    assert.equal(exchanged.data.user.email, email);
    // A code is good once.
    const again = await rest('POST', '../../auth/v1/token?grant_type=pkce', backend.anonKey,
      { body: { auth_code: code, code_verifier: 'x'.repeat(43) } });
    assert.equal(again.status, 404);
  });
});

describe('REST filters and writes', () => {
  let owner;
  const odd = '"Cytat" 1+1, (a.b): \\ koniec';
  before(async () => {
    owner = await parishOwner('rest');
    const rows = [
      { id: 'r1', parish_id: owner.parishId, first_name: 'Jan', last_name: 'Nowak', title: 'ks.' },
      { id: 'r2', parish_id: owner.parishId, first_name: 'Piotr', last_name: odd, title: null },
      { id: 'r3', parish_id: owner.parishId, first_name: 'Anna', last_name: '100% Pewna_x', title: 'o.' },
      { id: 'r4', parish_id: owner.parishId, first_name: 'Ewa', last_name: 'Zielińska', title: null },
      { id: 'r5', parish_id: owner.parishId, first_name: 'Adam', last_name: 'Kowal, (Jr.)', title: null },
    ];
    const { error } = await owner.client.from('priests').insert(rows);
    assert.equal(error, null);
  });

  test('the official filters select what they say', async () => {
    const q = () => owner.client.from('priests').select('id');
    const cases = [
      [q().eq('last_name', odd), ['r2']],
      [q().eq('id', '"r1"'), []],
      [q().in('last_name', ['Kowal, (Jr.)', 'Nowak']).order('id'), ['r1', 'r5']],
      [q().or('last_name.eq."100% Pewna_x",id.eq.r4').order('id'), ['r3', 'r4']],
      [q().like('last_name', '*Pewna*'), ['r3']],
      [q().ilike('last_name', '*NOWAK*'), ['r1']],
      [q().is('title', null).order('id'), ['r2', 'r4', 'r5']],
      [q().gt('id', 'r2').lte('id', 'r3'), ['r3']],
      [q().order('title', { ascending: true, nullsFirst: false }).order('id'), ['r1', 'r3', 'r2', 'r4', 'r5']],
      [q().order('id').range(1, 2), ['r2', 'r3']],
    ];
    for (const [query, expected] of cases) {
      const { data, error } = await query;
      assert.equal(error, null);
      assert.deepEqual(ids(data), expected, query.url.search);
    }
  });

  // The filters of the application as our client writes them on the wire. It
  // percent-encodes a space as %20 where the official client writes "+", and
  // quotes a list or group value that holds any reserved character (also "."
  // and ":", as in timestamps) where the official client quotes only ",()";
  // the service reads both forms as the same values.
  test('the application filters as our client sends them return the official rows', async () => {
    const { data: all } = await owner.client.from('priests').select('id,updated_at').order('updated_at').order('id');
    const t = all[1].updated_at;
    const p = owner.parishId;
    const enc = encodeURIComponent;
    const pairs = [
      [`parish_id=eq.${enc(p)}&order=updated_at.asc.nullslast,id.asc.nullslast&limit=500&offset=0`,
        owner.client.from('priests').select('*').eq('parish_id', p).order('updated_at', { nullsFirst: false }).order('id', { nullsFirst: false }).range(0, 499)],
      [`parish_id=eq.${enc(p)}&updated_at=gt.${enc(t)}`,
        owner.client.from('priests').select('*').eq('parish_id', p).gt('updated_at', t)],
      [`or=${enc(`(updated_at.gt."${t}",and(updated_at.eq."${t}",id.gt.r1))`)}&order=updated_at.asc,id.asc`,
        owner.client.from('priests').select('*').or(`updated_at.gt.${t},and(updated_at.eq.${t},id.gt.r1)`).order('updated_at').order('id')],
      ['id=in.(r1,r3)', owner.client.from('priests').select('*').in('id', ['r1', 'r3'])],
      ['id=eq.r4', owner.client.from('priests').select('*').eq('id', 'r4')],
      [`last_name=eq.${enc(odd)}`, owner.client.from('priests').select('*').eq('last_name', odd)],
      [`last_name=in.(${enc('"Kowal, (Jr.)"')},Nowak)`,
        owner.client.from('priests').select('*').in('last_name', ['Kowal, (Jr.)', 'Nowak'])],
      [`or=${enc('(last_name.ilike.*pewna*,first_name.ilike.*pewna*)')}`,
        owner.client.from('priests').select('*').or('last_name.ilike.*pewna*,first_name.ilike.*pewna*')],
    ];
    for (const [ours, official] of pairs) {
      const mine = await rest('GET', `priests?select=*&${ours}`, owner.token);
      assert.equal(mine.status, 200, `${ours}: ${JSON.stringify(mine.body)}`);
      const { data, error } = await official;
      assert.equal(error, null);
      assert.ok(data.length > 0, ours);
      assert.deepEqual(ids(mine.body).sort(), ids(data).sort(), ours);
    }
  });

  // The official client quotes a list value with ",()" but escapes nothing
  // inside the quotes, so a value holding a double quote or a backslash is
  // misread by the service. Ours escapes both with a backslash, as the
  // service's grammar asks, and finds the row.
  test('list values with quotes and backslashes need the escapes that our client writes', async () => {
    const official = await owner.client.from('priests').select('id').in('last_name', [odd, 'Nowak']).order('id');
    assert.deepEqual(ids(official.data ?? []), ['r1']);
    const escaped = odd.replaceAll('\\', '\\\\').replaceAll('"', '\\"');
    const ours = await rest('GET', `priests?select=id&order=id&last_name=in.(${encodeURIComponent(`"${escaped}"`)},Nowak)`, owner.token);
    assert.deepEqual(ids(ours.body), ['r1', 'r2']);
    const { data: one } = await owner.client.from('priests').select('id').eq('last_name', odd);
    assert.deepEqual(ids(one), ['r2']);
  });

  test('bulk writes name their columns; rows with different keys are refused without them', async () => {
    const rows = [{ id: 'm1', parish_id: owner.parishId, notes: 'n' }, { id: 'm2', parish_id: owner.parishId }];
    const raw = await rest('POST', 'masses', owner.token, { body: rows });
    assert.equal(raw.status, 400);
    assert.equal(raw.body.code, 'PGRST102');
    // The official client sends columns= with the union of the keys.
    const upserted = await owner.client.from('masses').upsert(rows).select('id,notes');
    assert.equal(upserted.error, null);
    assert.deepEqual(upserted.data.map((r) => r.notes).sort(), ['n', null].sort());
    // defaultToNull: false asks for the defaults (Prefer: missing=default).
    const withDefaults = await owner.client.from('masses').insert(
      [{ id: 'm3', parish_id: owner.parishId, is_deleted: true }, { id: 'm4', parish_id: owner.parishId }],
      { defaultToNull: false }).select('id,is_deleted').order('id');
    assert.equal(withDefaults.error, null);
    assert.deepEqual(withDefaults.data.map((r) => r.is_deleted), [true, false]);
  });

  test('updates and deletes need a filter; a count of nothing is */0', async () => {
    const update = await owner.client.from('masses').update({ notes: 'all' });
    assert.equal(update.error.code, '21000');
    const remove = await owner.client.from('masses').delete();
    assert.equal(remove.error.code, '21000');
    const none = await rest('PATCH', 'masses?id=eq.nothing', owner.token, { body: { notes: 'x' }, headers: { Prefer: 'count=exact' } });
    assert.equal(none.headers.get('content-range'), '*/0');
    const empty = await owner.client.from('masses').select('id', { count: 'exact' }).eq('id', 'nothing');
    assert.equal(empty.count, 0);
  });
});

describe('row security between two parishes', () => {
  test('a parish neither reads nor writes the rows of another', async () => {
    const a = await parishOwner('rls-a');
    const b = await parishOwner('rls-b');
    assert.equal((await a.client.from('baptisms').insert({ id: `b-${randomUUID()}`, parish_id: a.parishId })).error, null);
    const seen = await b.client.from('baptisms').select('id').eq('parish_id', a.parishId);
    assert.deepEqual(seen.data, []);
    const intruding = await b.client.from('baptisms').insert({ id: `b-${randomUUID()}`, parish_id: a.parishId });
    assert.equal(intruding.error.code, '42501');
    const changed = await b.client.from('baptisms').update({ notes: 'x' }).eq('parish_id', a.parishId).select('id');
    assert.deepEqual(changed.data, []);
  });
});

describe('realtime', () => {
  test('table changes: filtered subscriptions get no deletion, unfiltered ones get the key only', async () => {
    const owner = await parishOwner('rt');
    const filtered = [];
    const plain = [];
    const subscribed = (channel) => new Promise((resolve, reject) => channel.subscribe((status, err) => {
      if (status === 'SUBSCRIBED') resolve();
      if (status === 'CHANNEL_ERROR' || status === 'TIMED_OUT') reject(err ?? new Error(status));
    }));
    const f = owner.client.channel('realtime_masses_filtered')
      .on('postgres_changes', { event: '*', schema: 'public', table: 'masses', filter: `parish_id=eq.${owner.parishId}` }, (c) => filtered.push(c));
    const p = owner.client.channel('realtime_masses_plain')
      .on('postgres_changes', { event: '*', schema: 'public', table: 'masses' }, (c) => plain.push(c));
    await subscribed(f);
    await subscribed(p);
    const id = `m-${randomUUID()}`;
    assert.equal((await owner.client.from('masses').insert({ id, parish_id: owner.parishId })).error, null);
    await waitFor(() => filtered.length === 1 && plain.length === 1);
    assert.equal(filtered[0].eventType, 'INSERT');
    assert.equal(filtered[0].new.id, id);
    assert.equal((await owner.client.from('masses').delete().eq('id', id)).error, null);
    await waitFor(() => plain.length === 2);
    assert.equal(plain[1].eventType, 'DELETE');
    assert.deepEqual(plain[1].old, { id });
    await sleep(300);
    assert.equal(filtered.length, 1);
    await owner.client.removeAllChannels();
  });

  test('broadcast and presence between two devices of a parish; another parish is refused', async () => {
    const a = await parishOwner('bc-a');
    const b = officialClient();  // the same office on a second device
    assert.equal((await b.auth.signInWithPassword({ email: a.email, password: 'Haslo-123' })).error, null);
    const stranger = (await parishOwner('bc-c')).client;
    const topic = `parish_${a.parishId}_sync_broadcast`;
    const received = [];
    const synced = [];
    const one = a.client.channel(topic, { config: { private: true, broadcast: { self: false, ack: true }, presence: { key: 'one' } } })
      .on('presence', { event: 'sync' }, () => synced.push(one.presenceState()));
    const two = b.channel(topic, { config: { private: true, broadcast: { self: false }, presence: { key: 'two' } } })
      .on('broadcast', { event: 'data_updated' }, (m) => received.push(m));
    const joined = (channel) => new Promise((resolve, reject) => channel.subscribe((status, err) => {
      if (status === 'SUBSCRIBED') resolve();
      if (status === 'CHANNEL_ERROR' || status === 'TIMED_OUT') reject(err ?? new Error(status));
    }));
    await joined(one);
    await joined(two);
    await assert.rejects(joined(stranger.channel(topic, { config: { private: true } })));
    assert.equal(await one.send({ type: 'broadcast', event: 'data_updated', payload: { table: 'baptisms' } }), 'ok');
    await waitFor(() => received.length === 1);
    assert.deepEqual(received[0].payload, { table: 'baptisms' });
    assert.equal(await two.track({ editing: true }), 'ok');
    await waitFor(() => synced.some((s) => s.two && s.two[0].editing === true));
    await a.client.removeAllChannels();
    await b.removeAllChannels();
    await stranger.removeAllChannels();
  });

  // The official client speaks protocol 2.0.0 (JSON arrays, binary user
  // broadcasts); ours speaks 1.0.0 (JSON objects), which the service keeps
  // offering: the join and its reply are the same in both.
  test('protocols 1.0.0 and 2.0.0 join alike', async () => {
    const owner = await parishOwner('vsn');
    for (const vsn of ['1.0.0', '2.0.0']) {
      const url = `${backend.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${backend.anonKey}&vsn=${vsn}`;
      const ws = new WebSocket(url);
      await new Promise((resolve, reject) => { ws.on('open', resolve); ws.on('error', reject); });
      const reply = new Promise((resolve) => ws.on('message', (m) => resolve(JSON.parse(m.toString()))));
      const payload = { config: { postgres_changes: [] }, access_token: owner.token };
      ws.send(JSON.stringify(vsn === '1.0.0'
        ? { topic: 'realtime:v', event: 'phx_join', payload, ref: '1', join_ref: '1' }
        : ['1', '1', 'realtime:v', 'phx_join', payload]));
      const m = await reply;
      const status = vsn === '1.0.0' ? m.payload.status : m[4].status;
      assert.equal(status, 'ok', `${vsn}: ${JSON.stringify(m)}`);
      ws.close();
    }
  });
});

describe('storage', () => {
  test('upload, upsert, signed addresses, removal, and no other parish', async () => {
    const a = await parishOwner('st-a');
    const b = await parishOwner('st-b');
    const bucket = a.client.storage.from('parish-assets');
    const path = `logos/${a.parishId}/parish_logo ${randomUUID()}.png`;
    assert.equal((await bucket.upload(path, new Blob(['png']), { contentType: 'image/png' })).error, null);
    assert.ok((await bucket.upload(path, new Blob(['again']))).error);
    assert.equal((await bucket.upload(path, new Blob(['new']), { upsert: true })).error, null);
    assert.equal(await (await bucket.download(path)).data.text(), 'new');
    // The signed address is encoded once by the client; it works without a key.
    const signed = await bucket.createSignedUrl(path, 60);
    assert.equal(signed.error, null);
    assert.ok(!signed.data.signedUrl.includes('%2520'), signed.data.signedUrl);
    assert.equal(await (await fetch(signed.data.signedUrl)).text(), 'new');
    // Another parish can neither read nor remove it.
    const other = b.client.storage.from('parish-assets');
    assert.ok((await other.download(path)).error);
    assert.deepEqual((await other.remove([path])).data, []);
    assert.equal((await bucket.remove([path])).data.length, 1);
  });
});

describe('storage buckets', () => {
  test('getBucket answers the one bucket, and an unknown or hidden one as not found', async () => {
    const service = createClient(backend.url, backend.serviceKey, { auth: { persistSession: false, autoRefreshToken: false } });
    const one = await service.storage.getBucket('sarvel-backups');
    assert.equal(one.error, null);
    assert.equal(Array.isArray(one.data), false);
    assert.equal(one.data.id, 'sarvel-backups');
    assert.equal(one.data.name, 'sarvel-backups');
    assert.equal(one.data.public, false);
    assert.equal(one.data.file_size_limit, 31457280);
    assert.equal(typeof one.data.created_at, 'string');
    const unknown = await service.storage.getBucket('no-such-bucket');
    assert.equal(unknown.data, null);
    assert.equal(unknown.error.message, 'Bucket not found');
    assert.equal(unknown.error.status, 400);
    assert.equal(unknown.error.statusCode, '404');
    // A user sees no bucket row (the buckets' rules grant none), so none is found.
    const owner = await parishOwner('bucket');
    const hidden = await owner.client.storage.getBucket('sarvel-backups');
    assert.equal(hidden.data, null);
    assert.equal(hidden.error.message, 'Bucket not found');
  });
});

describe('functions', () => {
  test('record locks and patches run as the caller', async () => {
    const a = await parishOwner('fn-a');
    const b = await parishOwner('fn-b');
    const lock = { table: 'baptisms', recordId: `b-${randomUUID()}` };
    // Only a stored record that the caller may write can be locked.
    assert.equal((await a.client.functions.invoke('acquireLock', { body: lock })).data.ok, false);
    assert.equal((await a.client.from('baptisms').insert({ id: lock.recordId, parish_id: a.parishId })).error, null);
    assert.equal((await a.client.functions.invoke('acquireLock', { body: lock })).data.ok, true);
    assert.equal((await b.client.functions.invoke('acquireLock', { body: lock })).data.ok, false);
    assert.equal((await a.client.functions.invoke('releaseLock', { body: lock })).error, null);
    assert.equal((await b.client.functions.invoke('acquireLock', { body: lock })).data.ok, false);
    assert.equal((await a.client.functions.invoke('acquireLock', { body: lock })).data.ok, true);
    assert.equal((await a.client.functions.invoke('releaseLock', { body: lock })).error, null);

    const patched = await a.client.functions.invoke('applyPatch', { body: { ...lock, patch: { notes: 'poprawione' } } });
    assert.equal(patched.error, null);
    assert.equal(patched.data.record.notes, 'poprawione');
    const refused = await b.client.functions.invoke('applyPatch', { body: { ...lock, patch: { notes: 'x' } } });
    assert.equal(refused.error.context.status, 404);
    const provisioned = await a.client.functions.invoke('provision_user_db', { body: { user_id: a.userId } });
    assert.equal(provisioned.data.ok, true);
  });
});

test('the server under test', () => assert.ok(backend.url.startsWith('http://127.0.0.1:')));
