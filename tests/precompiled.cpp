// The precompiled GoogleTest and GoogleMock headers that every test file is built with.
