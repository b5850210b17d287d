import { serveProcedure, text } from "../_shared/rpc.ts";

serveProcedure("send_intention_confirmation", (b) => ({
  p_parish_id: text(b.parishId),
  p_to: text(b.to),
  p_subject: text(b.subject),
  p_body: text(b.body),
}));
