// The application's server functions are database functions; each function
// here only calls its procedure over REST with the caller's own token, so row
// security decides what it may do. Runs on the service's function runtime (Deno).

const cors = {
  "Access-Control-Allow-Origin": "*",
  "Access-Control-Allow-Headers": "authorization, x-client-info, apikey, content-type",
};

function reply(status: number, body: unknown): Response {
  return new Response(JSON.stringify(body), {
    status,
    headers: { ...cors, "Content-Type": "application/json" },
  });
}

// body -> the procedure's named arguments; null: the body is refused.
export type ArgumentMap = (body: Record<string, unknown>) => Record<string, unknown> | null;
// The procedure's answer -> the function's answer; null: "Record not found".
export type ResultMap = (result: unknown) => unknown | null;

export { cors, reply };

// Serves POST requests that carry a bearer token and a JSON object (an empty
// body reads as {}); anything else is answered here.
export function serveJson(handle: (auth: string, body: Record<string, unknown>) => Promise<Response>) {
  Deno.serve(async (req: Request) => {
    if (req.method === "OPTIONS") return new Response("ok", { headers: cors });
    if (req.method !== "POST") return reply(405, { error: "Method not allowed" });
    const auth = req.headers.get("Authorization") ?? "";
    if (!auth.startsWith("Bearer ")) return reply(401, { error: "Missing authorization header" });
    let body: unknown;
    try {
      const text = await req.text();
      body = text.trim() === "" ? {} : JSON.parse(text);
    } catch {
      return reply(400, { error: "The body must be a JSON object" });
    }
    if (typeof body !== "object" || body === null || Array.isArray(body)) {
      return reply(400, { error: "The body must be a JSON object" });
    }
    return handle(auth, body as Record<string, unknown>);
  });
}

export function serveProcedure(procedure: string, args: ArgumentMap, result: ResultMap = (r) => r) {
  serveJson(async (auth, body) => {
    const named = args(body);
    if (named === null) return reply(400, { error: "table, recordId and patch are required" });
    const url = `${Deno.env.get("SUPABASE_URL")}/rest/v1/rpc/${procedure}`;
    const answer = await fetch(url, {
      method: "POST",
      headers: {
        Authorization: auth,
        apikey: Deno.env.get("SUPABASE_ANON_KEY") ?? "",
        "Content-Type": "application/json",
      },
      body: JSON.stringify(named),
    });
    const text = await answer.text();
    const parsed = text === "" ? null : JSON.parse(text);
    if (!answer.ok) {
      // A procedure's own status (SQLSTATE PTnnn) is kept; the others map as below.
      const own = /^PT[1-5][0-9][0-9]$/.test(parsed?.code ?? "") ? Number(parsed.code.slice(2)) : 0;
      const status = own || (parsed?.code === "42501" ? 403 : parsed?.code === "42P01" ? 404 : parsed?.code === "54000" ? 429 : 400);
      return reply(status, { error: parsed?.message ?? `procedure failed with status ${answer.status}` });
    }
    const out = result(parsed);
    if (out === null) return reply(404, { error: "Record not found" });
    return reply(200, out);
  });
}

export const text = (v: unknown): string => (typeof v === "string" ? v : "");
