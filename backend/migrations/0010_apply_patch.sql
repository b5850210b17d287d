-- applyPatch as a database function: the changed fields of one record, under
-- the caller's own row security (security invoker). Column names are checked
-- against the table and quoted; values travel as one JSON argument.
CREATE OR REPLACE FUNCTION public.apply_patch(p_table text, p_record_id text, p_patch jsonb)
RETURNS jsonb LANGUAGE plpgsql SECURITY INVOKER SET search_path = public AS $$
DECLARE
  k text;
  sets text;
  result jsonb;
BEGIN
  IF p_table IS NULL OR p_record_id IS NULL OR p_patch IS NULL OR jsonb_typeof(p_patch) <> 'object' THEN
    RAISE EXCEPTION 'table, recordId and patch are required' USING ERRCODE = '22023';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                 WHERE table_schema = 'public' AND table_name = p_table AND column_name = 'id') THEN
    RAISE EXCEPTION 'Could not find the table ''public.%''', p_table USING ERRCODE = '42P01';
  END IF;
  FOR k IN SELECT jsonb_object_keys(p_patch) LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                   WHERE table_schema = 'public' AND table_name = p_table AND column_name = k) THEN
      RAISE EXCEPTION 'Could not find the ''%'' column of ''%''', k, p_table USING ERRCODE = '42703';
    END IF;
  END LOOP;
  SELECT string_agg(format('%I = _p.%I', key, key), ', ') INTO sets FROM jsonb_object_keys(p_patch) AS key;
  EXECUTE format('UPDATE public.%I AS _t SET %s FROM jsonb_populate_record(NULL::public.%I, $1) AS _p '
                 'WHERE _t.id::text = $2 RETURNING to_jsonb(_t)',
                 p_table, coalesce(sets, 'id = _t.id'), p_table)
    INTO result USING p_patch, p_record_id;
  RETURN result;
END
$$;
REVOKE ALL ON FUNCTION public.apply_patch(text, text, jsonb) FROM PUBLIC, anon;
GRANT EXECUTE ON FUNCTION public.apply_patch(text, text, jsonb) TO authenticated, service_role;
