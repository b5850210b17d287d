// Scripted stand-in of the Resend e-mail API (POST /emails) for the tests of
// the JavaScript senders. It checks each request as the API documents it:
// the method and path, "Authorization: Bearer <key>", a JSON body with
// "from", "to" (an address or a list of at most 50), "subject" and "html" or
// "text", "reply_to" (when given, an address or a list of them), and an
// "Idempotency-Key" of at most 256 characters; a request that
// breaks a rule is recorded under problems and answered 422. Otherwise it
// answers the status scripted for the recipient (200 when none is), with
// {"id"} on success and {"name", "message", "statusCode"} on an error.
import { createServer } from 'node:http';
import { randomUUID } from 'node:crypto';

export class ResendStandIn {
  constructor(key) {
    this.key = key;
    this.requests = [];
    this.problems = [];
    this.script = new Map(); // recipient -> statuses, one per request, the last repeated
    this.server = createServer((req, res) => this.handle(req, res));
  }

  async start() {
    await new Promise((resolve) => this.server.listen(0, '127.0.0.1', resolve));
    this.url = `http://127.0.0.1:${this.server.address().port}`;
  }

  stop() {
    return new Promise((resolve) => this.server.close(resolve));
  }

  answerFor(to) {
    const steps = this.script.get(to);
    if (!steps || steps.length === 0) return 200;
    return steps.length > 1 ? steps.shift() : steps[0];
  }

  handle(req, res) {
    let raw = '';
    req.on('data', (c) => { raw += c; });
    req.on('end', () => {
      const problems = [];
      if (req.method !== 'POST' || req.url !== '/emails') problems.push(`${req.method} ${req.url} is not POST /emails`);
      if (req.headers.authorization !== `Bearer ${this.key}`) problems.push('no Bearer key of the account');
      if (!(req.headers['content-type'] ?? '').startsWith('application/json')) problems.push('the body is not JSON');
      const idempotency = req.headers['idempotency-key'];
      if (idempotency !== undefined && (idempotency === '' || idempotency.length > 256)) problems.push('bad Idempotency-Key');
      let body = null;
      try {
        body = JSON.parse(raw);
      } catch {
        problems.push('unreadable JSON');
      }
      const to = body && (Array.isArray(body.to) ? body.to : [body.to]);
      if (body) {
        if (typeof body.from !== 'string' || body.from === '') problems.push('no "from"');
        if (!to.length || to.length > 50 || to.some((t) => typeof t !== 'string' || !t.includes('@'))) problems.push('bad "to"');
        if (typeof body.subject !== 'string' || body.subject === '') problems.push('no "subject"');
        if (typeof body.html !== 'string' && typeof body.text !== 'string') problems.push('neither "html" nor "text"');
        if (body.reply_to !== undefined) {
          const replies = Array.isArray(body.reply_to) ? body.reply_to : [body.reply_to];
          if (!replies.length || replies.some((t) => typeof t !== 'string' || !/^[^@\s<>]+@[^@\s<>]+$/.test(t))) {
            problems.push('bad "reply_to"');
          }
        }
      }
      this.requests.push({ headers: req.headers, body });
      const reply = (status, json) => {
        res.writeHead(status, { 'Content-Type': 'application/json' });
        res.end(JSON.stringify(json));
      };
      if (problems.length) {
        this.problems.push(...problems);
        return reply(422, { name: 'validation_error', message: problems.join('; '), statusCode: 422 });
      }
      const status = this.answerFor(to[0]);
      if (status >= 200 && status < 300) return reply(status, { id: randomUUID() });
      return reply(status, { name: 'application_error', message: `scripted ${status}`, statusCode: status });
    });
  }
}
