// The hosted back end's mail sender, run every minute by the database's job
// scheduler: it claims the due mails (booking confirmations, support notices),
// posts each to the Resend e-mail API and marks it sent, queued again for a
// later attempt (no answer, 429 and 5xx) or failed (any other refusal, or the
// last attempt), through the same SQL as the local back end's mail worker.
// The recipient, the sender's name and the reply address are the database's.
// It works with the database owner's rights, so only the scheduler's
// service-role key may start a pass. Keys come from the function's
// environment and are never logged. Runs on the service's function runtime (Deno).
import postgres from "npm:postgres@3.4.5";
import { reply, serveJson } from "../_shared/rpc.ts";

type Mail = {
  id: string;
  to: string;
  subject: string;
  body: string;
  attempts: number;
  from_name: string | null;
  reply_to: string | null;
};
type Outcome = { sent: boolean; retry: boolean; error: string; providerId: string };

const BATCH = 20;
const TIMEOUT_MS = 10000;

function escapeHtml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

function htmlOf(text: string): string {
  return `<div style="font-family:sans-serif;white-space:normal">${escapeHtml(text).replace(/\n/g, "<br>\n")}</div>`;
}

function sameSecret(given: string, expected: string): boolean {
  const a = new TextEncoder().encode(given);
  const b = new TextEncoder().encode(expected);
  let diff = a.length ^ b.length;
  for (let i = 0; i < Math.max(a.length, b.length); i++) diff |= (a[i] ?? 0) ^ (b[i] ?? 0);
  return diff === 0 && expected.length > 0;
}

// The configured sender's address under the name the mail names (its
// parish); the database made the name safe for a header.
function senderFor(from: string, name: string | null): string {
  const trimmed = (name ?? "").trim();
  if (trimmed === "") return from;
  const m = /<([^<>]*)>\s*$/.exec(from);
  return `"${trimmed}" <${(m ? m[1] : from).trim()}>`;
}

async function post(apiUrl: string, key: string, from: string, mail: Mail): Promise<Outcome> {
  const to = (mail.to ?? "").trim();
  if (to === "") return { sent: false, retry: false, error: "no recipient address", providerId: "" };
  const url = apiUrl.endsWith("/") ? `${apiUrl}emails` : `${apiUrl}/emails`;
  let answer: Response;
  try {
    answer = await fetch(url, {
      method: "POST",
      headers: {
        Authorization: `Bearer ${key}`,
        "Content-Type": "application/json",
        // The same key on every attempt: a retry after a lost answer sends nothing twice.
        "Idempotency-Key": `sarvel-mail/${mail.id}`,
      },
      body: JSON.stringify({
        from: senderFor(from, mail.from_name),
        to: [to],
        subject: mail.subject ?? "",
        text: mail.body ?? "",
        html: htmlOf(mail.body ?? ""),
        ...((mail.reply_to ?? "").trim() !== "" ? { reply_to: (mail.reply_to ?? "").trim() } : {}),
      }),
      signal: AbortSignal.timeout(TIMEOUT_MS),
    });
  } catch (e) {
    return { sent: false, retry: true, error: `no answer from the e-mail API (${(e as Error).name})`, providerId: "" };
  }
  const text = await answer.text().catch(() => "");
  let parsed: Record<string, unknown> | null = null;
  try {
    const p = JSON.parse(text);
    if (p && typeof p === "object" && !Array.isArray(p)) parsed = p;
  } catch { /* not JSON */ }
  if (answer.status >= 200 && answer.status < 300) {
    return { sent: true, retry: false, error: "", providerId: typeof parsed?.id === "string" ? parsed.id : "" };
  }
  // Too many requests and the API's own faults pass; a refused mail stays refused.
  const message = typeof parsed?.message === "string" ? parsed.message : "";
  return {
    sent: false,
    retry: answer.status === 429 || answer.status >= 500,
    error: `HTTP ${answer.status}${message ? `: ${message}` : ""}`,
    providerId: "",
  };
}

serveJson(async (auth) => {
  if (!sameSecret(auth.slice("Bearer ".length), Deno.env.get("SUPABASE_SERVICE_ROLE_KEY") ?? "")) {
    return reply(403, { error: "Only the scheduler may send the queued mail" });
  }
  const key = (Deno.env.get("RESEND_API_KEY") ?? "").trim();
  const from = (Deno.env.get("RESEND_FROM_EMAIL") ?? "").trim();
  const apiUrl = (Deno.env.get("RESEND_API_URL") ?? "").trim() || "https://api.resend.com";
  const counts = { sent: 0, retrying: 0, failed: 0 };
  // Without a key the mail stays queued for a pass that has one.
  if (key === "" || from === "") return reply(200, counts);
  const sql = postgres(Deno.env.get("SUPABASE_DB_URL") ?? "", { max: 1, prepare: false });
  try {
    const [{ due }] = await sql`SELECT private.claim_outgoing_emails(${BATCH}) AS due`;
    for (const mail of (Array.isArray(due) ? due : []) as Mail[]) {
      const o = await post(apiUrl, key, from, mail);
      const rows = await sql`SELECT private.finish_outgoing_email(${mail.id}::uuid, ${o.sent}, ${o.retry},
                                                                 ${o.error}, ${o.providerId}) AS status`;
      const now = rows[0]?.status;
      if (now === "sent") counts.sent++;
      else if (now === "queued") counts.retrying++;
      else counts.failed++;
    }
  } finally {
    await sql.end();
  }
  return reply(200, counts);
});
