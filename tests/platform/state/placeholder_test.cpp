// filled by the layer's own tests
