-- A device-token row is its user's own, and the parish it names, if any,
-- must be one of that user's parishes: nobody ties their device to another
-- parish's notices.
DROP POLICY IF EXISTS parish_insert ON public.user_device_tokens;
DROP POLICY IF EXISTS parish_update ON public.user_device_tokens;
CREATE POLICY parish_insert ON public.user_device_tokens FOR INSERT TO authenticated
  WITH CHECK (user_id = auth.uid()::text
              AND (parish_id IS NULL OR parish_id IN (SELECT public.my_parish_ids())));
CREATE POLICY parish_update ON public.user_device_tokens FOR UPDATE TO authenticated
  USING (user_id = auth.uid()::text)
  WITH CHECK (user_id = auth.uid()::text
              AND (parish_id IS NULL OR parish_id IN (SELECT public.my_parish_ids())));
