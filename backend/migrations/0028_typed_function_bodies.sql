-- The operators' function reads its body by type, as the server functions'
-- sources do: a text member of another type counts as missing (a number or an
-- object was stored as its JSON text before), and a list of parishes holds
-- texts only.

CREATE OR REPLACE FUNCTION public._body_text(p_body jsonb, p_key text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN jsonb_typeof(p_body -> p_key) = 'string' THEN p_body ->> p_key END
$$;

CREATE OR REPLACE FUNCTION public.admin_tenant_backup(p_body jsonb) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public AS $$
DECLARE
  action text;
  parish text;
  result jsonb;
  actor text;
  diocese_name text;
  ids text[];
  removed integer;
  changed integer;
BEGIN
  PERFORM public._require_operator();
  IF jsonb_typeof(p_body) IS DISTINCT FROM 'object' THEN
    RAISE EXCEPTION 'The body must be a JSON object' USING ERRCODE = '22023';
  END IF;
  action := coalesce(public._body_text(p_body, 'action'), '');
  parish := nullif(public._body_text(p_body, 'parish_id'), '');
  actor := public._operator_actor();
  IF action = 'get-overview' THEN
    RETURN jsonb_build_object('parishes', public.get_superadmin_parish_overview());
  ELSIF action = 'get-parish-incidents' THEN
    SELECT coalesce(jsonb_agg(to_jsonb(s) ORDER BY s.created_at DESC), '[]'::jsonb) INTO result
      FROM (SELECT * FROM public.system_incidents WHERE parish IS NULL OR parish_id = parish
             ORDER BY created_at DESC LIMIT 100) s;
    RETURN jsonb_build_object('incidents', result);
  ELSIF action = 'get-parish-audit-logs' THEN
    SELECT coalesce(jsonb_agg(to_jsonb(s) ORDER BY s.created_at DESC), '[]'::jsonb) INTO result
      FROM (SELECT * FROM public.audit_logs WHERE parish_id = parish ORDER BY created_at DESC LIMIT 100) s;
    RETURN jsonb_build_object('audit_logs', result);
  ELSIF action = 'get-parish-backups' THEN
    SELECT coalesce(jsonb_agg(to_jsonb(s) ORDER BY s.backup_date DESC), '[]'::jsonb) INTO result
      FROM public.parish_daily_backups s WHERE s.parish_id = parish;
    RETURN jsonb_build_object('backups', result);
  ELSIF action = 'resolve-incident' THEN
    UPDATE public.system_incidents SET resolved = true, resolved_at = now(), resolved_by = actor
     WHERE id = public._body_text(p_body, 'incident_id');
    GET DIAGNOSTICS changed = ROW_COUNT;
    IF changed = 0 THEN
      RAISE EXCEPTION 'Nie znaleziono incydentu %', coalesce(public._body_text(p_body, 'incident_id'), '') USING ERRCODE = 'P0002';
    END IF;
    RETURN jsonb_build_object('success', true, 'incident_id', public._body_text(p_body, 'incident_id'));
  ELSIF action = 'assign-parishes-to-diocese' THEN
    diocese_name := trim(coalesce(public._body_text(p_body, 'diocese'), ''));
    IF diocese_name = '' OR jsonb_typeof(p_body -> 'parish_ids') IS DISTINCT FROM 'array' THEN
      RAISE EXCEPTION 'Podaj diecezję i listę parafii' USING ERRCODE = '22023';
    END IF;
    IF EXISTS (SELECT 1 FROM jsonb_array_elements(p_body -> 'parish_ids') e WHERE jsonb_typeof(e) <> 'string') THEN
      RAISE EXCEPTION 'Lista zawiera nieznaną parafię' USING ERRCODE = 'P0002';
    END IF;
    SELECT coalesce(array_agg(value), ARRAY[]::text[]) INTO ids FROM jsonb_array_elements_text(p_body -> 'parish_ids');
    IF EXISTS (SELECT 1 FROM unnest(ids) x WHERE NOT EXISTS (SELECT 1 FROM public.parish_configurations c WHERE c.id = x)) THEN
      RAISE EXCEPTION 'Lista zawiera nieznaną parafię' USING ERRCODE = 'P0002';
    END IF;
    -- The ticked set replaces the diocese's parishes: an unticked one leaves it.
    UPDATE public.parish_configurations SET diocese = NULL, revision = revision + 1, updated_by = actor
     WHERE trim(coalesce(diocese, '')) = diocese_name AND NOT (id = ANY (ids));
    GET DIAGNOSTICS removed = ROW_COUNT;
    UPDATE public.parish_configurations SET diocese = diocese_name, revision = revision + 1, updated_by = actor
     WHERE id = ANY (ids);
    RETURN jsonb_build_object('status', 'success', 'diocese', diocese_name, 'assigned_count', cardinality(ids),
                              'removed_count', removed,
                              'message', 'Pomyślnie przyporządkowano ' || cardinality(ids) || ' parafii do ' || diocese_name || '.');
  END IF;
  RAISE EXCEPTION 'Nieznana akcja: %', action USING ERRCODE = '22023';
END
$$;
