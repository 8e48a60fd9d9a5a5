ALTER TABLE produto ADD COLUMN IF NOT EXISTS cclasstrib_nfce varchar(6);

ALTER TABLE produto ADD COLUMN IF NOT EXISTS cclasstrib_nfe varchar(6);
