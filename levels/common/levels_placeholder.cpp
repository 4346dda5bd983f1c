namespace levels {}
