import { serveProcedure, text } from "../_shared/rpc.ts";

serveProcedure("acquire_lock", (b) => ({ p_table: text(b.table), p_record_id: text(b.recordId) }));
