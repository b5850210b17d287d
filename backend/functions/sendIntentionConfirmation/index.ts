import { serveProcedure, text } from "../_shared/rpc.ts";

// A confirmation names the parish's own intention; the server sends it only
// to the orderer's address stored with that intention.
serveProcedure("send_intention_confirmation", (b) => ({
  p_parish_id: text(b.parishId),
  p_intention_id: text(b.intentionId),
  p_to: text(b.to),
  p_subject: text(b.subject),
  p_body: text(b.body),
}));
