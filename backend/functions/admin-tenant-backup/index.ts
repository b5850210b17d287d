// The operators' function. The caller's operator role is checked first, before
// any member of the body is read. Every action but "create-account" is the
// database function admin_tenant_backup, called with the caller's own token (it
// checks the role again). "create-account" checks the request as the caller
// (admin_validate_new_account), creates the account through the auth admin
// API with the service key, which never leaves the server, and records its
// parish place as the caller (admin_create_account). The password goes to the
// auth service only, never into an SQL call.
import { reply, serveJson, text } from "../_shared/rpc.ts";

const url = () => Deno.env.get("SUPABASE_URL") ?? "";
const anon = () => Deno.env.get("SUPABASE_ANON_KEY") ?? "";
const service = () => Deno.env.get("SUPABASE_SERVICE_ROLE_KEY") ?? "";

function statusOf(code: unknown): number {
  return code === "42501" ? 403 : code === "23505" ? 409 : code === "54000" ? 429 : 400;
}

async function rpc(auth: string, name: string, args: Record<string, unknown>) {
  const answer = await fetch(`${url()}/rest/v1/rpc/${name}`, {
    method: "POST",
    headers: { Authorization: auth, apikey: anon(), "Content-Type": "application/json" },
    body: JSON.stringify(args),
  });
  const raw = await answer.text();
  const parsed = raw === "" ? null : JSON.parse(raw);
  return { ok: answer.ok, status: statusOf(parsed?.code), body: parsed };
}

function passwordRefusal(password: string): string | null {
  if (new TextEncoder().encode(password).length > 72) return "Password cannot be longer than 72 characters";
  if ([...password].filter((c) => !/\s/.test(c)).length < 8) return "Hasło musi mieć co najmniej 8 znaków innych niż spacje";
  return null;
}

async function createAccount(auth: string, body: Record<string, unknown>): Promise<Response> {
  const email = text(body.email).trim().toLowerCase();
  const password = text(body.password);
  const role = text(body.role);
  const name = text(body.name).trim();
  const metadata = typeof body.metadata === "object" && body.metadata !== null && !Array.isArray(body.metadata)
    ? body.metadata as Record<string, unknown>
    : {};
  const check = await rpc(auth, "admin_validate_new_account", { p_email: email, p_role: role, p_name: name, p_metadata: metadata });
  if (!check.ok) return reply(check.status, { error: check.body?.message ?? "check failed" });
  const refusal = passwordRefusal(password);
  if (refusal) return reply(422, { error: refusal });
  const serviceHeaders = { Authorization: `Bearer ${service()}`, apikey: service(), "Content-Type": "application/json" };
  const created = await fetch(`${url()}/auth/v1/admin/users`, {
    method: "POST",
    headers: serviceHeaders,
    body: JSON.stringify({
      email,
      password,
      email_confirm: true,
      user_metadata: { ...metadata, name },
      // The password change at first sign-in: in the app metadata, which the
      // account cannot edit; a change of its password lifts it.
      app_metadata: { role, diocese: text(metadata.diocese), must_change_password: true },
    }),
  });
  const user = await created.json().catch(() => null);
  if (!created.ok || typeof user?.id !== "string") return reply(created.status || 400, { error: user?.msg ?? "account not created" });
  const recorded = await rpc(auth, "admin_create_account", { p_user_id: user.id, p_email: email, p_role: role, p_name: name, p_metadata: metadata });
  if (!recorded.ok) {
    await fetch(`${url()}/auth/v1/admin/users/${user.id}`, { method: "DELETE", headers: serviceHeaders });
    return reply(recorded.status, { error: recorded.body?.message ?? "account not recorded" });
  }
  return reply(200, recorded.body);
}

serveJson(async (auth, request) => {
  // The caller's operator role before any member of the body is read.
  const operator = await rpc(auth, "is_operator", {});
  if (!operator.ok || operator.body !== true) return reply(403, { error: "Brak uprawnień operatora usługi" });
  if (request.action === "create-account") return createAccount(auth, request);
  const { password: _dropped, ...forwarded } = request;
  const answer = await rpc(auth, "admin_tenant_backup", { p_body: forwarded });
  if (!answer.ok) return reply(answer.status, { error: answer.body?.message ?? "action failed" });
  return reply(200, answer.body);
});
