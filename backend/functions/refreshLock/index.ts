import { serveProcedure, text } from "../_shared/rpc.ts";

serveProcedure("refresh_lock", (b) => ({ p_table: text(b.table), p_record_id: text(b.recordId) }));
