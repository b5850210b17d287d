import { serveProcedure, text } from "../_shared/rpc.ts";

serveProcedure("agent_message", (b) => ({
  p_session_id: text(b.session_id),
  p_content: text(b.content),
  p_language: text(b.language),
}));
