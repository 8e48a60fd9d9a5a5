CREATE TABLE IF NOT EXISTS offline_rt_cclasstrib (
  codoffline_rt_cclasstrib serial NOT NULL,
  CONSTRAINT pkoffline_rt_cclasstrib PRIMARY KEY (codoffline_rt_cclasstrib)
);

CREATE TABLE IF NOT EXISTS offline_rt_cst (
  codoffline_rt_cst serial NOT NULL,
  CONSTRAINT pkoffline_rt_cst PRIMARY KEY (codoffline_rt_cst)
);
