ALTER TABLE funcionario ADD COLUMN IF NOT EXISTS restauranteimprimirfechamentoembranco boolean DEFAULT false;
