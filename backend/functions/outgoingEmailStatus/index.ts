import { serveProcedure, text } from "../_shared/rpc.ts";

serveProcedure("outgoing_email_status", (b) => ({ p_id: text(b.id) }));
