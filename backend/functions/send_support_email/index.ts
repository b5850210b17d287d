import { serveProcedure, text } from "../_shared/rpc.ts";

// Only the subject and the creation time name the caller's own ticket; the
// sender comes from the caller's token, never from the body.
serveProcedure("send_support_email", (b) => ({
  p_subject: text(b.subject),
  p_created_at: text(b.createdAt),
}));
