-- The parish backups' bucket takes objects up to 30 MiB. A backup of a parish
-- of 100,000 rows is an archive of about 8 MB; with the logo and the
-- signature at their own limit of 2 MiB each, the limit leaves room for a
-- parish three times as large, and refuses anything far larger than a backup.
UPDATE storage.buckets SET file_size_limit = 31457280 WHERE id = 'sarvel-backups';
