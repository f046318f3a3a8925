ORBITSCAN simulated bench: placeholder for the module reset program.
