// The resources library carries only compiled-in data files.
