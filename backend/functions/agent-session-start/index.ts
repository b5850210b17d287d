import { serveProcedure } from "../_shared/rpc.ts";

serveProcedure("agent_session_start", () => ({}));
