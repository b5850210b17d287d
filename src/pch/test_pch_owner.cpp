// Compiles the tests' precompiled header once, with the flags of an executable.
int main() { return 0; }
