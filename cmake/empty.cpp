// Placeholder for a library whose sources are still only headers.
