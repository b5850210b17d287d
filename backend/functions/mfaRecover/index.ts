// A recovery code of the second factor. The code is checked with the service
// key (public.consume_mfa_recovery_code, not callable by users); when it
// matches, the caller's factors are removed through the auth admin API, so the
// user sets the second factor up again. Answers {recovered: boolean}.
const cors = {
  "Access-Control-Allow-Origin": "*",
  "Access-Control-Allow-Headers": "authorization, x-client-info, apikey, content-type",
};

function reply(status: number, body: unknown): Response {
  return new Response(JSON.stringify(body), { status, headers: { ...cors, "Content-Type": "application/json" } });
}

Deno.serve(async (req: Request) => {
  if (req.method === "OPTIONS") return new Response("ok", { headers: cors });
  if (req.method !== "POST") return reply(405, { error: "Method not allowed" });
  const auth = req.headers.get("Authorization") ?? "";
  if (!auth.startsWith("Bearer ")) return reply(401, { error: "Missing authorization header" });
  const url = Deno.env.get("SUPABASE_URL") ?? "";
  const anon = Deno.env.get("SUPABASE_ANON_KEY") ?? "";
  const service = Deno.env.get("SUPABASE_SERVICE_ROLE_KEY") ?? "";
  let code = "";
  try {
    const body = JSON.parse((await req.text()) || "{}");
    code = typeof body?.code === "string" ? body.code : "";
  } catch {
    return reply(400, { error: "The body must be a JSON object" });
  }
  // The caller, from their own token.
  const who = await fetch(`${url}/auth/v1/user`, { headers: { Authorization: auth, apikey: anon } });
  if (!who.ok) return reply(401, { error: "Missing authorization header" });
  const user = await who.json();
  const serviceHeaders = { Authorization: `Bearer ${service}`, apikey: service, "Content-Type": "application/json" };
  const check = await fetch(`${url}/rest/v1/rpc/consume_mfa_recovery_code`, {
    method: "POST",
    headers: serviceHeaders,
    body: JSON.stringify({ p_user_id: user.id, p_code: code }),
  });
  const answer = await check.json().catch(() => null);
  if (!check.ok) return reply(answer?.code === "54000" ? 429 : 400, { error: answer?.message ?? "check failed" });
  if (answer !== true) return reply(200, { recovered: false });
  for (const factor of user.factors ?? []) {
    await fetch(`${url}/auth/v1/admin/users/${user.id}/factors/${factor.id}`, { method: "DELETE", headers: serviceHeaders });
  }
  return reply(200, { recovered: true });
});
