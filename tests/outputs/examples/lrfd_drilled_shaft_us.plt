    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    4                                                                           Line 3 : Total number of axial thrusts for elastic-plastic section
  150            0.3750000E+03  0.6900000E+04                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) for elastic-plastic EI at top of section
  0.6900000E+02  0.1484064E+09  0.4649395E-06                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1380000E+03  0.1484064E+09  0.9298790E-06                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2070000E+03  0.1484064E+09  0.1394819E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2760000E+03  0.1484064E+09  0.1859758E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3450000E+03  0.1484064E+09  0.2324698E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.4140000E+03  0.1484064E+09  0.2789637E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.4830000E+03  0.1484064E+09  0.3254577E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.5520000E+03  0.1484064E+09  0.3719516E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.6210000E+03  0.1484064E+09  0.4184456E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.6900000E+03  0.1484064E+09  0.4649395E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.7590000E+03  0.1484064E+09  0.5114335E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.8280000E+03  0.1484064E+09  0.5579274E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.8970000E+03  0.1484064E+09  0.6044214E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.9660000E+03  0.1484064E+09  0.6509153E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1035000E+04  0.1484064E+09  0.6974093E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1104000E+04  0.1484064E+09  0.7439032E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1173000E+04  0.1484064E+09  0.7903972E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1242000E+04  0.1484064E+09  0.8368911E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1311000E+04  0.1484064E+09  0.8833851E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1380000E+04  0.1484064E+09  0.9298790E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1449000E+04  0.1484064E+09  0.9763730E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1518000E+04  0.1484064E+09  0.1022867E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1587000E+04  0.1484064E+09  0.1069361E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1656000E+04  0.1484064E+09  0.1115855E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1725000E+04  0.1484064E+09  0.1162349E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1794000E+04  0.1484064E+09  0.1208843E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1863000E+04  0.1484064E+09  0.1255337E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.1932000E+04  0.1484064E+09  0.1301831E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2001000E+04  0.1484064E+09  0.1348325E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2070000E+04  0.1484064E+09  0.1394819E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2139000E+04  0.1484064E+09  0.1441313E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.2208000E+04  0.1484064E+09  0.1487806E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.2277000E+04  0.1484064E+09  0.1534300E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.2346000E+04  0.1484064E+09  0.1580794E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2415000E+04  0.1484064E+09  0.1627288E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2484000E+04  0.1484064E+09  0.1673782E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2553000E+04  0.1484064E+09  0.1720276E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.2622000E+04  0.1484064E+09  0.1766770E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.2691000E+04  0.1484064E+09  0.1813264E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.2760000E+04  0.1484064E+09  0.1859758E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.2829000E+04  0.1484064E+09  0.1906252E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.2898000E+04  0.1484064E+09  0.1952746E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.2967000E+04  0.1484064E+09  0.1999240E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.3036000E+04  0.1484064E+09  0.2045734E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.3105000E+04  0.1484064E+09  0.2092228E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.3174000E+04  0.1484064E+09  0.2138722E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.3243000E+04  0.1484064E+09  0.2185216E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.3312000E+04  0.1484064E+09  0.2231710E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.3381000E+04  0.1484064E+09  0.2278204E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.3450000E+04  0.1484064E+09  0.2324698E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.3519000E+04  0.1484064E+09  0.2371192E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.3588000E+04  0.1484064E+09  0.2417685E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.3657000E+04  0.1484064E+09  0.2464179E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.3726000E+04  0.1484064E+09  0.2510673E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.3795000E+04  0.1484064E+09  0.2557167E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.3864000E+04  0.1484064E+09  0.2603661E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.3933000E+04  0.1484064E+09  0.2650155E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.4002000E+04  0.1484064E+09  0.2696649E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.4071000E+04  0.1484064E+09  0.2743143E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.4140000E+04  0.1484064E+09  0.2789637E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.4209000E+04  0.1484064E+09  0.2836131E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.4278000E+04  0.1484064E+09  0.2882625E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.4347000E+04  0.1484064E+09  0.2929119E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.4416000E+04  0.1484064E+09  0.2975613E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.4485000E+04  0.1484064E+09  0.3022107E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.4554000E+04  0.1484064E+09  0.3068601E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.4623000E+04  0.1484064E+09  0.3115095E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.4692000E+04  0.1484064E+09  0.3161589E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.4761000E+04  0.1484064E+09  0.3208083E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.4830000E+04  0.1484064E+09  0.3254577E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.4899000E+04  0.1484064E+09  0.3301071E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.4968000E+04  0.1484064E+09  0.3347565E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.5037000E+04  0.1484064E+09  0.3394058E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.5106000E+04  0.1484064E+09  0.3440552E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.5175000E+04  0.1484064E+09  0.3487046E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.5244000E+04  0.1484064E+09  0.3533540E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.5313000E+04  0.1484064E+09  0.3580034E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.5382000E+04  0.1484064E+09  0.3626528E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.5451000E+04  0.1484064E+09  0.3673022E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.5520000E+04  0.1484064E+09  0.3719516E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.5589000E+04  0.1484064E+09  0.3766010E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.5658000E+04  0.1484064E+09  0.3812504E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.5727000E+04  0.1484064E+09  0.3858998E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.5796000E+04  0.1484064E+09  0.3905492E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.5865000E+04  0.1484064E+09  0.3951986E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.5934000E+04  0.1484064E+09  0.3998480E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.6003000E+04  0.1484064E+09  0.4044974E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.6072000E+04  0.1484064E+09  0.4091468E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.6141000E+04  0.1484064E+09  0.4137962E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.6210000E+04  0.1484064E+09  0.4184456E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.6279000E+04  0.1484064E+09  0.4230950E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.6348000E+04  0.1484064E+09  0.4277444E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.6417000E+04  0.1484064E+09  0.4323938E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.6486000E+04  0.1484064E+09  0.4370431E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.6555000E+04  0.1484064E+09  0.4416925E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.6624000E+04  0.1484064E+09  0.4463419E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.6693000E+04  0.1484064E+09  0.4509913E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.6762000E+04  0.1484064E+09  0.4556407E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.6831000E+04  0.1484064E+09  0.4602901E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.6900000E+04  0.1484064E+09  0.4649395E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.6900000E+04  0.1236720E+09  0.5579274E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.6900000E+04  0.1060046E+09  0.6509153E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.6900000E+04  0.9275400E+08  0.7439032E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.6900000E+04  0.8244800E+08  0.8368911E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.6900000E+04  0.7420320E+08  0.9298790E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.6900000E+04  0.6745745E+08  0.1022867E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.6900000E+04  0.6183600E+08  0.1115855E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.6900000E+04  0.5707938E+08  0.1208843E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.6900000E+04  0.5300229E+08  0.1301831E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.6900000E+04  0.4946880E+08  0.1394819E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.6900000E+04  0.4637700E+08  0.1487806E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.6900000E+04  0.4364894E+08  0.1580794E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.6900000E+04  0.4122400E+08  0.1673782E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.6900000E+04  0.3905432E+08  0.1766770E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.6900000E+04  0.3710160E+08  0.1859758E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.6900000E+04  0.3533486E+08  0.1952746E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.6900000E+04  0.3372873E+08  0.2045734E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.6900000E+04  0.3226226E+08  0.2138722E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.6900000E+04  0.3091800E+08  0.2231710E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.6900000E+04  0.2968128E+08  0.2324698E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.6900000E+04  0.2853969E+08  0.2417685E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.6900000E+04  0.2748267E+08  0.2510673E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.6900000E+04  0.2650114E+08  0.2603661E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.6900000E+04  0.2558731E+08  0.2696649E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.6900000E+04  0.2473440E+08  0.2789637E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.6900000E+04  0.2393652E+08  0.2882625E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.6900000E+04  0.2318850E+08  0.2975613E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.6900000E+04  0.2248582E+08  0.3068601E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.6900000E+04  0.2182447E+08  0.3161589E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.6900000E+04  0.2120091E+08  0.3254577E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.6900000E+04  0.2061200E+08  0.3347565E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.6900000E+04  0.2005492E+08  0.3440552E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.6900000E+04  0.1952716E+08  0.3533540E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.6900000E+04  0.1902646E+08  0.3626528E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.6900000E+04  0.1855080E+08  0.3719516E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.6900000E+04  0.1809834E+08  0.3812504E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.6900000E+04  0.1766743E+08  0.3905492E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.6900000E+04  0.1725656E+08  0.3998480E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.6900000E+04  0.1686436E+08  0.4091468E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.6900000E+04  0.1648960E+08  0.4184456E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.6900000E+04  0.1613113E+08  0.4277444E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.6900000E+04  0.1578791E+08  0.4370431E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.6900000E+04  0.1545900E+08  0.4463419E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.6900000E+04  0.1514351E+08  0.4556407E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.6900000E+04  0.1484064E+08  0.4649395E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.6900000E+04  0.1454965E+08  0.4742383E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.6900000E+04  0.1426985E+08  0.4835371E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.6900000E+04  0.1400060E+08  0.4928359E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.6900000E+04  0.1374133E+08  0.5021347E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.6900000E+04  0.1349149E+08  0.5114335E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
  150            0.4500000E+03  0.6900000E+04                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) for elastic-plastic EI at top of section
  0.6900000E+02  0.1484064E+09  0.4649395E-06                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1
  0.1380000E+03  0.1484064E+09  0.9298790E-06                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=2
  0.2070000E+03  0.1484064E+09  0.1394819E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=3
  0.2760000E+03  0.1484064E+09  0.1859758E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=4
  0.3450000E+03  0.1484064E+09  0.2324698E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=5
  0.4140000E+03  0.1484064E+09  0.2789637E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=6
  0.4830000E+03  0.1484064E+09  0.3254577E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=7
  0.5520000E+03  0.1484064E+09  0.3719516E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=8
  0.6210000E+03  0.1484064E+09  0.4184456E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=9
  0.6900000E+03  0.1484064E+09  0.4649395E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=10
  0.7590000E+03  0.1484064E+09  0.5114335E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=11
  0.8280000E+03  0.1484064E+09  0.5579274E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=12
  0.8970000E+03  0.1484064E+09  0.6044214E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=13
  0.9660000E+03  0.1484064E+09  0.6509153E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=14
  0.1035000E+04  0.1484064E+09  0.6974093E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=15
  0.1104000E+04  0.1484064E+09  0.7439032E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=16
  0.1173000E+04  0.1484064E+09  0.7903972E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=17
  0.1242000E+04  0.1484064E+09  0.8368911E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=18
  0.1311000E+04  0.1484064E+09  0.8833851E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=19
  0.1380000E+04  0.1484064E+09  0.9298790E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=20
  0.1449000E+04  0.1484064E+09  0.9763730E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=21
  0.1518000E+04  0.1484064E+09  0.1022867E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=22
  0.1587000E+04  0.1484064E+09  0.1069361E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=23
  0.1656000E+04  0.1484064E+09  0.1115855E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=24
  0.1725000E+04  0.1484064E+09  0.1162349E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=25
  0.1794000E+04  0.1484064E+09  0.1208843E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=26
  0.1863000E+04  0.1484064E+09  0.1255337E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=27
  0.1932000E+04  0.1484064E+09  0.1301831E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=28
  0.2001000E+04  0.1484064E+09  0.1348325E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=29
  0.2070000E+04  0.1484064E+09  0.1394819E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=30
  0.2139000E+04  0.1484064E+09  0.1441313E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=31
  0.2208000E+04  0.1484064E+09  0.1487806E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=32
  0.2277000E+04  0.1484064E+09  0.1534300E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=33
  0.2346000E+04  0.1484064E+09  0.1580794E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=34
  0.2415000E+04  0.1484064E+09  0.1627288E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=35
  0.2484000E+04  0.1484064E+09  0.1673782E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=36
  0.2553000E+04  0.1484064E+09  0.1720276E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=37
  0.2622000E+04  0.1484064E+09  0.1766770E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=38
  0.2691000E+04  0.1484064E+09  0.1813264E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=39
  0.2760000E+04  0.1484064E+09  0.1859758E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=40
  0.2829000E+04  0.1484064E+09  0.1906252E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=41
  0.2898000E+04  0.1484064E+09  0.1952746E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=42
  0.2967000E+04  0.1484064E+09  0.1999240E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=43
  0.3036000E+04  0.1484064E+09  0.2045734E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=44
  0.3105000E+04  0.1484064E+09  0.2092228E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=45
  0.3174000E+04  0.1484064E+09  0.2138722E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=46
  0.3243000E+04  0.1484064E+09  0.2185216E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=47
  0.3312000E+04  0.1484064E+09  0.2231710E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=48
  0.3381000E+04  0.1484064E+09  0.2278204E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=49
  0.3450000E+04  0.1484064E+09  0.2324698E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=50
  0.3519000E+04  0.1484064E+09  0.2371192E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=51
  0.3588000E+04  0.1484064E+09  0.2417685E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=52
  0.3657000E+04  0.1484064E+09  0.2464179E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=53
  0.3726000E+04  0.1484064E+09  0.2510673E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=54
  0.3795000E+04  0.1484064E+09  0.2557167E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=55
  0.3864000E+04  0.1484064E+09  0.2603661E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=56
  0.3933000E+04  0.1484064E+09  0.2650155E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=57
  0.4002000E+04  0.1484064E+09  0.2696649E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=58
  0.4071000E+04  0.1484064E+09  0.2743143E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=59
  0.4140000E+04  0.1484064E+09  0.2789637E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=60
  0.4209000E+04  0.1484064E+09  0.2836131E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=61
  0.4278000E+04  0.1484064E+09  0.2882625E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=62
  0.4347000E+04  0.1484064E+09  0.2929119E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=63
  0.4416000E+04  0.1484064E+09  0.2975613E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=64
  0.4485000E+04  0.1484064E+09  0.3022107E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=65
  0.4554000E+04  0.1484064E+09  0.3068601E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=66
  0.4623000E+04  0.1484064E+09  0.3115095E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=67
  0.4692000E+04  0.1484064E+09  0.3161589E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=68
  0.4761000E+04  0.1484064E+09  0.3208083E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=69
  0.4830000E+04  0.1484064E+09  0.3254577E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=70
  0.4899000E+04  0.1484064E+09  0.3301071E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=71
  0.4968000E+04  0.1484064E+09  0.3347565E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=72
  0.5037000E+04  0.1484064E+09  0.3394058E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=73
  0.5106000E+04  0.1484064E+09  0.3440552E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=74
  0.5175000E+04  0.1484064E+09  0.3487046E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=75
  0.5244000E+04  0.1484064E+09  0.3533540E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=76
  0.5313000E+04  0.1484064E+09  0.3580034E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=77
  0.5382000E+04  0.1484064E+09  0.3626528E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=78
  0.5451000E+04  0.1484064E+09  0.3673022E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=79
  0.5520000E+04  0.1484064E+09  0.3719516E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=80
  0.5589000E+04  0.1484064E+09  0.3766010E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=81
  0.5658000E+04  0.1484064E+09  0.3812504E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=82
  0.5727000E+04  0.1484064E+09  0.3858998E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=83
  0.5796000E+04  0.1484064E+09  0.3905492E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=84
  0.5865000E+04  0.1484064E+09  0.3951986E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=85
  0.5934000E+04  0.1484064E+09  0.3998480E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=86
  0.6003000E+04  0.1484064E+09  0.4044974E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=87
  0.6072000E+04  0.1484064E+09  0.4091468E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=88
  0.6141000E+04  0.1484064E+09  0.4137962E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=89
  0.6210000E+04  0.1484064E+09  0.4184456E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=90
  0.6279000E+04  0.1484064E+09  0.4230950E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=91
  0.6348000E+04  0.1484064E+09  0.4277444E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=92
  0.6417000E+04  0.1484064E+09  0.4323938E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=93
  0.6486000E+04  0.1484064E+09  0.4370431E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=94
  0.6555000E+04  0.1484064E+09  0.4416925E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=95
  0.6624000E+04  0.1484064E+09  0.4463419E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=96
  0.6693000E+04  0.1484064E+09  0.4509913E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=97
  0.6762000E+04  0.1484064E+09  0.4556407E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=98
  0.6831000E+04  0.1484064E+09  0.4602901E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=99
  0.6900000E+04  0.1484064E+09  0.4649395E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=100
  0.6900000E+04  0.1236720E+09  0.5579274E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=101
  0.6900000E+04  0.1060046E+09  0.6509153E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=102
  0.6900000E+04  0.9275400E+08  0.7439032E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=103
  0.6900000E+04  0.8244800E+08  0.8368911E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=104
  0.6900000E+04  0.7420320E+08  0.9298790E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=105
  0.6900000E+04  0.6745745E+08  0.1022867E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=106
  0.6900000E+04  0.6183600E+08  0.1115855E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=107
  0.6900000E+04  0.5707938E+08  0.1208843E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=108
  0.6900000E+04  0.5300229E+08  0.1301831E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=109
  0.6900000E+04  0.4946880E+08  0.1394819E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=110
  0.6900000E+04  0.4637700E+08  0.1487806E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=111
  0.6900000E+04  0.4364894E+08  0.1580794E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=112
  0.6900000E+04  0.4122400E+08  0.1673782E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=113
  0.6900000E+04  0.3905432E+08  0.1766770E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=114
  0.6900000E+04  0.3710160E+08  0.1859758E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=115
  0.6900000E+04  0.3533486E+08  0.1952746E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=116
  0.6900000E+04  0.3372873E+08  0.2045734E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=117
  0.6900000E+04  0.3226226E+08  0.2138722E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=118
  0.6900000E+04  0.3091800E+08  0.2231710E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=119
  0.6900000E+04  0.2968128E+08  0.2324698E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=120
  0.6900000E+04  0.2853969E+08  0.2417685E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=121
  0.6900000E+04  0.2748267E+08  0.2510673E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=122
  0.6900000E+04  0.2650114E+08  0.2603661E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=123
  0.6900000E+04  0.2558731E+08  0.2696649E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=124
  0.6900000E+04  0.2473440E+08  0.2789637E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=125
  0.6900000E+04  0.2393652E+08  0.2882625E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=126
  0.6900000E+04  0.2318850E+08  0.2975613E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=127
  0.6900000E+04  0.2248582E+08  0.3068601E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=128
  0.6900000E+04  0.2182447E+08  0.3161589E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=129
  0.6900000E+04  0.2120091E+08  0.3254577E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=130
  0.6900000E+04  0.2061200E+08  0.3347565E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=131
  0.6900000E+04  0.2005492E+08  0.3440552E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=132
  0.6900000E+04  0.1952716E+08  0.3533540E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=133
  0.6900000E+04  0.1902646E+08  0.3626528E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=134
  0.6900000E+04  0.1855080E+08  0.3719516E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=135
  0.6900000E+04  0.1809834E+08  0.3812504E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=136
  0.6900000E+04  0.1766743E+08  0.3905492E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=137
  0.6900000E+04  0.1725656E+08  0.3998480E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=138
  0.6900000E+04  0.1686436E+08  0.4091468E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=139
  0.6900000E+04  0.1648960E+08  0.4184456E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=140
  0.6900000E+04  0.1613113E+08  0.4277444E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=141
  0.6900000E+04  0.1578791E+08  0.4370431E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=142
  0.6900000E+04  0.1545900E+08  0.4463419E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=143
  0.6900000E+04  0.1514351E+08  0.4556407E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=144
  0.6900000E+04  0.1484064E+08  0.4649395E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=145
  0.6900000E+04  0.1454965E+08  0.4742383E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=146
  0.6900000E+04  0.1426985E+08  0.4835371E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=147
  0.6900000E+04  0.1400060E+08  0.4928359E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=148
  0.6900000E+04  0.1374133E+08  0.5021347E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=149
  0.6900000E+04  0.1349149E+08  0.5114335E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=150
  150            0.5775000E+03  0.6900000E+04                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) for elastic-plastic EI at top of section
  0.6900000E+02  0.1484064E+09  0.4649395E-06                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=1
  0.1380000E+03  0.1484064E+09  0.9298790E-06                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=2
  0.2070000E+03  0.1484064E+09  0.1394819E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=3
  0.2760000E+03  0.1484064E+09  0.1859758E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=4
  0.3450000E+03  0.1484064E+09  0.2324698E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=5
  0.4140000E+03  0.1484064E+09  0.2789637E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=6
  0.4830000E+03  0.1484064E+09  0.3254577E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=7
  0.5520000E+03  0.1484064E+09  0.3719516E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=8
  0.6210000E+03  0.1484064E+09  0.4184456E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=9
  0.6900000E+03  0.1484064E+09  0.4649395E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=10
  0.7590000E+03  0.1484064E+09  0.5114335E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=11
  0.8280000E+03  0.1484064E+09  0.5579274E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=12
  0.8970000E+03  0.1484064E+09  0.6044214E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=13
  0.9660000E+03  0.1484064E+09  0.6509153E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=14
  0.1035000E+04  0.1484064E+09  0.6974093E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=15
  0.1104000E+04  0.1484064E+09  0.7439032E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=16
  0.1173000E+04  0.1484064E+09  0.7903972E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=17
  0.1242000E+04  0.1484064E+09  0.8368911E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=18
  0.1311000E+04  0.1484064E+09  0.8833851E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=19
  0.1380000E+04  0.1484064E+09  0.9298790E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=20
  0.1449000E+04  0.1484064E+09  0.9763730E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=21
  0.1518000E+04  0.1484064E+09  0.1022867E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=22
  0.1587000E+04  0.1484064E+09  0.1069361E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=23
  0.1656000E+04  0.1484064E+09  0.1115855E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=24
  0.1725000E+04  0.1484064E+09  0.1162349E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=25
  0.1794000E+04  0.1484064E+09  0.1208843E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=26
  0.1863000E+04  0.1484064E+09  0.1255337E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=27
  0.1932000E+04  0.1484064E+09  0.1301831E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=28
  0.2001000E+04  0.1484064E+09  0.1348325E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=29
  0.2070000E+04  0.1484064E+09  0.1394819E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=30
  0.2139000E+04  0.1484064E+09  0.1441313E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=31
  0.2208000E+04  0.1484064E+09  0.1487806E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=32
  0.2277000E+04  0.1484064E+09  0.1534300E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=33
  0.2346000E+04  0.1484064E+09  0.1580794E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=34
  0.2415000E+04  0.1484064E+09  0.1627288E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=35
  0.2484000E+04  0.1484064E+09  0.1673782E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=36
  0.2553000E+04  0.1484064E+09  0.1720276E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=37
  0.2622000E+04  0.1484064E+09  0.1766770E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=38
  0.2691000E+04  0.1484064E+09  0.1813264E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=39
  0.2760000E+04  0.1484064E+09  0.1859758E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=40
  0.2829000E+04  0.1484064E+09  0.1906252E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=41
  0.2898000E+04  0.1484064E+09  0.1952746E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=42
  0.2967000E+04  0.1484064E+09  0.1999240E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=43
  0.3036000E+04  0.1484064E+09  0.2045734E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=44
  0.3105000E+04  0.1484064E+09  0.2092228E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=45
  0.3174000E+04  0.1484064E+09  0.2138722E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=46
  0.3243000E+04  0.1484064E+09  0.2185216E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=47
  0.3312000E+04  0.1484064E+09  0.2231710E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=48
  0.3381000E+04  0.1484064E+09  0.2278204E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=49
  0.3450000E+04  0.1484064E+09  0.2324698E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=50
  0.3519000E+04  0.1484064E+09  0.2371192E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=51
  0.3588000E+04  0.1484064E+09  0.2417685E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=52
  0.3657000E+04  0.1484064E+09  0.2464179E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=53
  0.3726000E+04  0.1484064E+09  0.2510673E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=54
  0.3795000E+04  0.1484064E+09  0.2557167E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=55
  0.3864000E+04  0.1484064E+09  0.2603661E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=56
  0.3933000E+04  0.1484064E+09  0.2650155E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=57
  0.4002000E+04  0.1484064E+09  0.2696649E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=58
  0.4071000E+04  0.1484064E+09  0.2743143E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=59
  0.4140000E+04  0.1484064E+09  0.2789637E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=60
  0.4209000E+04  0.1484064E+09  0.2836131E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=61
  0.4278000E+04  0.1484064E+09  0.2882625E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=62
  0.4347000E+04  0.1484064E+09  0.2929119E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=63
  0.4416000E+04  0.1484064E+09  0.2975613E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=64
  0.4485000E+04  0.1484064E+09  0.3022107E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=65
  0.4554000E+04  0.1484064E+09  0.3068601E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=66
  0.4623000E+04  0.1484064E+09  0.3115095E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=67
  0.4692000E+04  0.1484064E+09  0.3161589E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=68
  0.4761000E+04  0.1484064E+09  0.3208083E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=69
  0.4830000E+04  0.1484064E+09  0.3254577E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=70
  0.4899000E+04  0.1484064E+09  0.3301071E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=71
  0.4968000E+04  0.1484064E+09  0.3347565E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=72
  0.5037000E+04  0.1484064E+09  0.3394058E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=73
  0.5106000E+04  0.1484064E+09  0.3440552E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=74
  0.5175000E+04  0.1484064E+09  0.3487046E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=75
  0.5244000E+04  0.1484064E+09  0.3533540E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=76
  0.5313000E+04  0.1484064E+09  0.3580034E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=77
  0.5382000E+04  0.1484064E+09  0.3626528E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=78
  0.5451000E+04  0.1484064E+09  0.3673022E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=79
  0.5520000E+04  0.1484064E+09  0.3719516E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=80
  0.5589000E+04  0.1484064E+09  0.3766010E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=81
  0.5658000E+04  0.1484064E+09  0.3812504E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=82
  0.5727000E+04  0.1484064E+09  0.3858998E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=83
  0.5796000E+04  0.1484064E+09  0.3905492E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=84
  0.5865000E+04  0.1484064E+09  0.3951986E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=85
  0.5934000E+04  0.1484064E+09  0.3998480E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=86
  0.6003000E+04  0.1484064E+09  0.4044974E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=87
  0.6072000E+04  0.1484064E+09  0.4091468E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=88
  0.6141000E+04  0.1484064E+09  0.4137962E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=89
  0.6210000E+04  0.1484064E+09  0.4184456E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=90
  0.6279000E+04  0.1484064E+09  0.4230950E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=91
  0.6348000E+04  0.1484064E+09  0.4277444E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=92
  0.6417000E+04  0.1484064E+09  0.4323938E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=93
  0.6486000E+04  0.1484064E+09  0.4370431E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=94
  0.6555000E+04  0.1484064E+09  0.4416925E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=95
  0.6624000E+04  0.1484064E+09  0.4463419E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=96
  0.6693000E+04  0.1484064E+09  0.4509913E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=97
  0.6762000E+04  0.1484064E+09  0.4556407E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=98
  0.6831000E+04  0.1484064E+09  0.4602901E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=99
  0.6900000E+04  0.1484064E+09  0.4649395E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=100
  0.6900000E+04  0.1236720E+09  0.5579274E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=101
  0.6900000E+04  0.1060046E+09  0.6509153E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=102
  0.6900000E+04  0.9275400E+08  0.7439032E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=103
  0.6900000E+04  0.8244800E+08  0.8368911E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=104
  0.6900000E+04  0.7420320E+08  0.9298790E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=105
  0.6900000E+04  0.6745745E+08  0.1022867E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=106
  0.6900000E+04  0.6183600E+08  0.1115855E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=107
  0.6900000E+04  0.5707938E+08  0.1208843E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=108
  0.6900000E+04  0.5300229E+08  0.1301831E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=109
  0.6900000E+04  0.4946880E+08  0.1394819E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=110
  0.6900000E+04  0.4637700E+08  0.1487806E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=111
  0.6900000E+04  0.4364894E+08  0.1580794E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=112
  0.6900000E+04  0.4122400E+08  0.1673782E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=113
  0.6900000E+04  0.3905432E+08  0.1766770E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=114
  0.6900000E+04  0.3710160E+08  0.1859758E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=115
  0.6900000E+04  0.3533486E+08  0.1952746E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=116
  0.6900000E+04  0.3372873E+08  0.2045734E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=117
  0.6900000E+04  0.3226226E+08  0.2138722E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=118
  0.6900000E+04  0.3091800E+08  0.2231710E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=119
  0.6900000E+04  0.2968128E+08  0.2324698E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=120
  0.6900000E+04  0.2853969E+08  0.2417685E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=121
  0.6900000E+04  0.2748267E+08  0.2510673E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=122
  0.6900000E+04  0.2650114E+08  0.2603661E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=123
  0.6900000E+04  0.2558731E+08  0.2696649E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=124
  0.6900000E+04  0.2473440E+08  0.2789637E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=125
  0.6900000E+04  0.2393652E+08  0.2882625E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=126
  0.6900000E+04  0.2318850E+08  0.2975613E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=127
  0.6900000E+04  0.2248582E+08  0.3068601E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=128
  0.6900000E+04  0.2182447E+08  0.3161589E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=129
  0.6900000E+04  0.2120091E+08  0.3254577E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=130
  0.6900000E+04  0.2061200E+08  0.3347565E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=131
  0.6900000E+04  0.2005492E+08  0.3440552E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=132
  0.6900000E+04  0.1952716E+08  0.3533540E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=133
  0.6900000E+04  0.1902646E+08  0.3626528E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=134
  0.6900000E+04  0.1855080E+08  0.3719516E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=135
  0.6900000E+04  0.1809834E+08  0.3812504E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=136
  0.6900000E+04  0.1766743E+08  0.3905492E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=137
  0.6900000E+04  0.1725656E+08  0.3998480E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=138
  0.6900000E+04  0.1686436E+08  0.4091468E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=139
  0.6900000E+04  0.1648960E+08  0.4184456E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=140
  0.6900000E+04  0.1613113E+08  0.4277444E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=141
  0.6900000E+04  0.1578791E+08  0.4370431E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=142
  0.6900000E+04  0.1545900E+08  0.4463419E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=143
  0.6900000E+04  0.1514351E+08  0.4556407E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=144
  0.6900000E+04  0.1484064E+08  0.4649395E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=145
  0.6900000E+04  0.1454965E+08  0.4742383E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=146
  0.6900000E+04  0.1426985E+08  0.4835371E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=147
  0.6900000E+04  0.1400060E+08  0.4928359E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=148
  0.6900000E+04  0.1374133E+08  0.5021347E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=149
  0.6900000E+04  0.1349149E+08  0.5114335E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=150
  150            0.6375000E+03  0.6900000E+04                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) for elastic-plastic EI at top of section
  0.6900000E+02  0.1484064E+09  0.4649395E-06                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=1
  0.1380000E+03  0.1484064E+09  0.9298790E-06                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=2
  0.2070000E+03  0.1484064E+09  0.1394819E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=3
  0.2760000E+03  0.1484064E+09  0.1859758E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=4
  0.3450000E+03  0.1484064E+09  0.2324698E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=5
  0.4140000E+03  0.1484064E+09  0.2789637E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=6
  0.4830000E+03  0.1484064E+09  0.3254577E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=7
  0.5520000E+03  0.1484064E+09  0.3719516E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=8
  0.6210000E+03  0.1484064E+09  0.4184456E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=9
  0.6900000E+03  0.1484064E+09  0.4649395E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=10
  0.7590000E+03  0.1484064E+09  0.5114335E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=11
  0.8280000E+03  0.1484064E+09  0.5579274E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=12
  0.8970000E+03  0.1484064E+09  0.6044214E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=13
  0.9660000E+03  0.1484064E+09  0.6509153E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=14
  0.1035000E+04  0.1484064E+09  0.6974093E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=15
  0.1104000E+04  0.1484064E+09  0.7439032E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=16
  0.1173000E+04  0.1484064E+09  0.7903972E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=17
  0.1242000E+04  0.1484064E+09  0.8368911E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=18
  0.1311000E+04  0.1484064E+09  0.8833851E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=19
  0.1380000E+04  0.1484064E+09  0.9298790E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=20
  0.1449000E+04  0.1484064E+09  0.9763730E-05                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=21
  0.1518000E+04  0.1484064E+09  0.1022867E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=22
  0.1587000E+04  0.1484064E+09  0.1069361E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=23
  0.1656000E+04  0.1484064E+09  0.1115855E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=24
  0.1725000E+04  0.1484064E+09  0.1162349E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=25
  0.1794000E+04  0.1484064E+09  0.1208843E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=26
  0.1863000E+04  0.1484064E+09  0.1255337E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=27
  0.1932000E+04  0.1484064E+09  0.1301831E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=28
  0.2001000E+04  0.1484064E+09  0.1348325E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=29
  0.2070000E+04  0.1484064E+09  0.1394819E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=30
  0.2139000E+04  0.1484064E+09  0.1441313E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=31
  0.2208000E+04  0.1484064E+09  0.1487806E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=32
  0.2277000E+04  0.1484064E+09  0.1534300E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=33
  0.2346000E+04  0.1484064E+09  0.1580794E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=34
  0.2415000E+04  0.1484064E+09  0.1627288E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=35
  0.2484000E+04  0.1484064E+09  0.1673782E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=36
  0.2553000E+04  0.1484064E+09  0.1720276E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=37
  0.2622000E+04  0.1484064E+09  0.1766770E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=38
  0.2691000E+04  0.1484064E+09  0.1813264E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=39
  0.2760000E+04  0.1484064E+09  0.1859758E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=40
  0.2829000E+04  0.1484064E+09  0.1906252E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=41
  0.2898000E+04  0.1484064E+09  0.1952746E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=42
  0.2967000E+04  0.1484064E+09  0.1999240E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=43
  0.3036000E+04  0.1484064E+09  0.2045734E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=44
  0.3105000E+04  0.1484064E+09  0.2092228E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=45
  0.3174000E+04  0.1484064E+09  0.2138722E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=46
  0.3243000E+04  0.1484064E+09  0.2185216E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=47
  0.3312000E+04  0.1484064E+09  0.2231710E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=48
  0.3381000E+04  0.1484064E+09  0.2278204E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=49
  0.3450000E+04  0.1484064E+09  0.2324698E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=50
  0.3519000E+04  0.1484064E+09  0.2371192E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=51
  0.3588000E+04  0.1484064E+09  0.2417685E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=52
  0.3657000E+04  0.1484064E+09  0.2464179E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=53
  0.3726000E+04  0.1484064E+09  0.2510673E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=54
  0.3795000E+04  0.1484064E+09  0.2557167E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=55
  0.3864000E+04  0.1484064E+09  0.2603661E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=56
  0.3933000E+04  0.1484064E+09  0.2650155E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=57
  0.4002000E+04  0.1484064E+09  0.2696649E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=58
  0.4071000E+04  0.1484064E+09  0.2743143E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=59
  0.4140000E+04  0.1484064E+09  0.2789637E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=60
  0.4209000E+04  0.1484064E+09  0.2836131E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=61
  0.4278000E+04  0.1484064E+09  0.2882625E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=62
  0.4347000E+04  0.1484064E+09  0.2929119E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=63
  0.4416000E+04  0.1484064E+09  0.2975613E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=64
  0.4485000E+04  0.1484064E+09  0.3022107E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=65
  0.4554000E+04  0.1484064E+09  0.3068601E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=66
  0.4623000E+04  0.1484064E+09  0.3115095E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=67
  0.4692000E+04  0.1484064E+09  0.3161589E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=68
  0.4761000E+04  0.1484064E+09  0.3208083E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=69
  0.4830000E+04  0.1484064E+09  0.3254577E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=70
  0.4899000E+04  0.1484064E+09  0.3301071E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=71
  0.4968000E+04  0.1484064E+09  0.3347565E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=72
  0.5037000E+04  0.1484064E+09  0.3394058E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=73
  0.5106000E+04  0.1484064E+09  0.3440552E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=74
  0.5175000E+04  0.1484064E+09  0.3487046E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=75
  0.5244000E+04  0.1484064E+09  0.3533540E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=76
  0.5313000E+04  0.1484064E+09  0.3580034E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=77
  0.5382000E+04  0.1484064E+09  0.3626528E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=78
  0.5451000E+04  0.1484064E+09  0.3673022E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=79
  0.5520000E+04  0.1484064E+09  0.3719516E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=80
  0.5589000E+04  0.1484064E+09  0.3766010E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=81
  0.5658000E+04  0.1484064E+09  0.3812504E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=82
  0.5727000E+04  0.1484064E+09  0.3858998E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=83
  0.5796000E+04  0.1484064E+09  0.3905492E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=84
  0.5865000E+04  0.1484064E+09  0.3951986E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=85
  0.5934000E+04  0.1484064E+09  0.3998480E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=86
  0.6003000E+04  0.1484064E+09  0.4044974E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=87
  0.6072000E+04  0.1484064E+09  0.4091468E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=88
  0.6141000E+04  0.1484064E+09  0.4137962E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=89
  0.6210000E+04  0.1484064E+09  0.4184456E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=90
  0.6279000E+04  0.1484064E+09  0.4230950E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=91
  0.6348000E+04  0.1484064E+09  0.4277444E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=92
  0.6417000E+04  0.1484064E+09  0.4323938E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=93
  0.6486000E+04  0.1484064E+09  0.4370431E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=94
  0.6555000E+04  0.1484064E+09  0.4416925E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=95
  0.6624000E+04  0.1484064E+09  0.4463419E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=96
  0.6693000E+04  0.1484064E+09  0.4509913E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=97
  0.6762000E+04  0.1484064E+09  0.4556407E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=98
  0.6831000E+04  0.1484064E+09  0.4602901E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=99
  0.6900000E+04  0.1484064E+09  0.4649395E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=100
  0.6900000E+04  0.1236720E+09  0.5579274E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=101
  0.6900000E+04  0.1060046E+09  0.6509153E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=102
  0.6900000E+04  0.9275400E+08  0.7439032E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=103
  0.6900000E+04  0.8244800E+08  0.8368911E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=104
  0.6900000E+04  0.7420320E+08  0.9298790E-04                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=105
  0.6900000E+04  0.6745745E+08  0.1022867E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=106
  0.6900000E+04  0.6183600E+08  0.1115855E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=107
  0.6900000E+04  0.5707938E+08  0.1208843E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=108
  0.6900000E+04  0.5300229E+08  0.1301831E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=109
  0.6900000E+04  0.4946880E+08  0.1394819E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=110
  0.6900000E+04  0.4637700E+08  0.1487806E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=111
  0.6900000E+04  0.4364894E+08  0.1580794E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=112
  0.6900000E+04  0.4122400E+08  0.1673782E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=113
  0.6900000E+04  0.3905432E+08  0.1766770E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=114
  0.6900000E+04  0.3710160E+08  0.1859758E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=115
  0.6900000E+04  0.3533486E+08  0.1952746E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=116
  0.6900000E+04  0.3372873E+08  0.2045734E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=117
  0.6900000E+04  0.3226226E+08  0.2138722E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=118
  0.6900000E+04  0.3091800E+08  0.2231710E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=119
  0.6900000E+04  0.2968128E+08  0.2324698E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=120
  0.6900000E+04  0.2853969E+08  0.2417685E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=121
  0.6900000E+04  0.2748267E+08  0.2510673E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=122
  0.6900000E+04  0.2650114E+08  0.2603661E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=123
  0.6900000E+04  0.2558731E+08  0.2696649E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=124
  0.6900000E+04  0.2473440E+08  0.2789637E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=125
  0.6900000E+04  0.2393652E+08  0.2882625E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=126
  0.6900000E+04  0.2318850E+08  0.2975613E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=127
  0.6900000E+04  0.2248582E+08  0.3068601E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=128
  0.6900000E+04  0.2182447E+08  0.3161589E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=129
  0.6900000E+04  0.2120091E+08  0.3254577E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=130
  0.6900000E+04  0.2061200E+08  0.3347565E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=131
  0.6900000E+04  0.2005492E+08  0.3440552E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=132
  0.6900000E+04  0.1952716E+08  0.3533540E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=133
  0.6900000E+04  0.1902646E+08  0.3626528E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=134
  0.6900000E+04  0.1855080E+08  0.3719516E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=135
  0.6900000E+04  0.1809834E+08  0.3812504E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=136
  0.6900000E+04  0.1766743E+08  0.3905492E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=137
  0.6900000E+04  0.1725656E+08  0.3998480E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=138
  0.6900000E+04  0.1686436E+08  0.4091468E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=139
  0.6900000E+04  0.1648960E+08  0.4184456E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=140
  0.6900000E+04  0.1613113E+08  0.4277444E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=141
  0.6900000E+04  0.1578791E+08  0.4370431E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=142
  0.6900000E+04  0.1545900E+08  0.4463419E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=143
  0.6900000E+04  0.1514351E+08  0.4556407E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=144
  0.6900000E+04  0.1484064E+08  0.4649395E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=145
  0.6900000E+04  0.1454965E+08  0.4742383E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=146
  0.6900000E+04  0.1426985E+08  0.4835371E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=147
  0.6900000E+04  0.1400060E+08  0.4928359E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=148
  0.6900000E+04  0.1374133E+08  0.5021347E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=149
  0.6900000E+04  0.1349149E+08  0.5114335E-03                                   Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    4  121    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1225078E+00  0.0000000E+00  0.2125000E+05  0.0000000E+00  0.1484064E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.1154748E+00  0.1319835E+06  0.2107484E+05 -0.5838614E+02  0.1484064E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.1084738E+00  0.2618448E+06  0.2056602E+05 -0.1112219E+03  0.1484064E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.1015364E+00  0.3876615E+06  0.1975903E+05 -0.1577737E+03  0.1484064E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.9469294E-01  0.5077384E+06  0.1869255E+05 -0.1977189E+03  0.1484064E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.8797268E-01  0.6206190E+06  0.1740642E+05 -0.2309930E+03  0.1484064E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.8140297E-01  0.7250878E+06  0.1594033E+05 -0.2577036E+03  0.1484064E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.7500916E-01  0.8201672E+06  0.1433298E+05 -0.2780790E+03  0.1484064E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.6881429E-01  0.9051088E+06  0.1262144E+05 -0.2924354E+03  0.1484064E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.6283899E-01  0.9793829E+06  0.1084067E+05 -0.3011538E+03  0.1484064E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.5710126E-01  0.1042664E+07  0.9023218E+04 -0.3046633E+03  0.1484064E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.5161645E-01  0.1094816E+07  0.7198948E+04 -0.3034267E+03  0.1484064E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.4639723E-01  0.1135875E+07  0.5394878E+04 -0.2979300E+03  0.1484064E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.4145354E-01  0.1166033E+07  0.3635073E+04 -0.2886716E+03  0.1484064E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.3679271E-01  0.1185619E+07  0.1940596E+04 -0.2761543E+03  0.1484064E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.3241947E-01  0.1195080E+07  0.3295032E+03 -0.2608766E+03  0.1484064E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.2833614E-01  0.1194964E+07 -0.1183429E+04 -0.2434341E+03  0.1484064E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.2454268E-01  0.1185900E+07 -0.2586980E+04 -0.2244162E+03  0.1484064E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.2103689E-01  0.1168574E+07 -0.3872025E+04 -0.2039322E+03  0.1484064E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.1781457E-01  0.1143725E+07 -0.5031179E+04 -0.1824526E+03  0.1484064E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.1486969E-01  0.1112131E+07 -0.6059761E+04 -0.1604077E+03  0.1484064E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.1219459E-01  0.1074590E+07 -0.6955544E+04 -0.1381868E+03  0.1484064E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.9780163E-02  0.1031909E+07 -0.7718519E+04 -0.1161379E+03  0.1484064E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.7616051E-02  0.9848870E+06 -0.8350637E+04 -0.9456805E+02  0.1484064E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.5690850E-02  0.9343083E+06 -0.8855572E+04 -0.7374390E+02  0.1484064E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.3992291E-02  0.8809303E+06 -0.9238482E+04 -0.5389271E+02  0.1484064E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.2507425E-02  0.8254759E+06 -0.9505771E+04 -0.3520346E+02  0.1484064E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.1222801E-02  0.7686266E+06 -0.9664866E+04 -0.1782835E+02  0.1484064E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.1246279E-03  0.7110166E+06 -0.9724004E+04 -0.1884374E+01  0.1484064E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03 -0.8010686E-03  0.6532288E+06 -0.9692023E+04  0.1254471E+02  0.1484064E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03 -0.1568307E-02  0.5957915E+06 -0.9598294E+04  0.1869854E+02  0.1484064E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03 -0.2191019E-02  0.5389353E+06 -0.9412294E+04  0.4330138E+02  0.1484064E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03 -0.2682999E-02  0.4835546E+06 -0.9117528E+04  0.5495398E+02  0.1484064E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03 -0.3057679E-02  0.4300775E+06 -0.8758184E+04  0.6482734E+02  0.1484064E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03 -0.3328032E-02  0.3788676E+06 -0.8344843E+04  0.7295277E+02  0.1484064E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03 -0.3506480E-02  0.3302255E+06 -0.7887826E+04  0.7938645E+02  0.1484064E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.3604824E-02  0.2843902E+06 -0.7397049E+04  0.8420572E+02  0.1484064E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03 -0.3634180E-02  0.2415423E+06 -0.6881916E+04  0.8750546E+02  0.1484064E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03 -0.3604944E-02  0.2018073E+06 -0.6351216E+04  0.8939452E+02  0.1484064E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.3526755E-02  0.1652592E+06 -0.5813055E+04  0.8999243E+02  0.1484064E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.3408477E-02  0.1319254E+06 -0.5274799E+04  0.8942613E+02  0.1484064E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.3258197E-02  0.1017904E+06 -0.4743040E+04  0.8782705E+02  0.1484064E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.3083225E-02  0.7480154E+05 -0.4223573E+04  0.8532844E+02  0.1484064E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.2890108E-02  0.5087290E+05 -0.3721399E+04  0.8206288E+02  0.1484064E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.2684650E-02  0.2989066E+05 -0.3240730E+04  0.7816021E+02  0.1484064E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.2471941E-02  0.1171756E+05 -0.2785012E+04  0.7374563E+02  0.1484064E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.2256391E-02 -0.3802503E+04 -0.2356961E+04  0.6893818E+02  0.1484064E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.2041762E-02 -0.1684021E+05 -0.1958598E+04  0.6384946E+02  0.1484064E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.1831218E-02 -0.2757673E+05 -0.1591302E+04  0.5858264E+02  0.1484064E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.1627364E-02 -0.3620001E+05 -0.1255859E+04  0.5323172E+02  0.1484064E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.1432292E-02 -0.4290135E+05 -0.9525204E+03  0.4788109E+02  0.1484064E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.1247626E-02 -0.4787234E+05 -0.6810615E+03  0.4260519E+02  0.1484064E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.1074573E-02 -0.5130213E+05 -0.4408403E+03  0.3746855E+02  0.1484064E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.9139645E-03 -0.5337513E+05 -0.2308572E+03  0.3252582E+02  0.1484064E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.7663037E-03 -0.5426894E+05 -0.4981336E+02  0.2782213E+02  0.1484064E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.6318074E-03 -0.5415276E+05  0.1038333E+03  0.2339343E+02  0.1484064E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.5104472E-03 -0.5318605E+05  0.2318149E+03  0.1926709E+02  0.1484064E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.4019888E-03 -0.5151750E+05  0.3360034E+03  0.1546242E+02  0.1484064E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.3060273E-03 -0.4928433E+05  0.4183649E+03  0.1199140E+02  0.1484064E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.2220211E-03 -0.4661185E+05  0.4809173E+03  0.8859393E+01  0.1484064E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.1493219E-03 -0.4361322E+05  0.5256930E+03  0.6065853E+01  0.1484064E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.8720221E-04 -0.4038948E+05  0.5547059E+03  0.3605110E+01  0.1484064E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.3488010E-04 -0.3702971E+05  0.5699225E+03  0.1467100E+01  0.1484064E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03  0.8459444E-05 -0.3361139E+05  0.5732381E+03 -0.3618995E+00  0.1484064E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03  0.4364564E-04 -0.3020091E+05  0.5664567E+03 -0.1898577E+01  0.1484064E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03  0.7150578E-04 -0.2685410E+05  0.5512752E+03 -0.3161921E+01  0.1484064E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03  0.9285173E-04 -0.2361697E+05  0.5292716E+03 -0.4172607E+01  0.1484064E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03  0.1084687E-03 -0.2052641E+05  0.5018965E+03 -0.4952431E+01  0.1484064E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03  0.1191065E-03 -0.1761095E+05  0.4704678E+03 -0.5523799E+01  0.1484064E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03  0.1254723E-03 -0.1489163E+05  0.4361686E+03 -0.5909274E+01  0.1484064E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03  0.1282257E-03 -0.1238274E+05  0.4000472E+03 -0.6131180E+01  0.1484064E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03  0.1279753E-03 -0.1009266E+05  0.3630199E+03 -0.6211259E+01  0.1484064E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.1252767E-03 -0.8024626E+04  0.3258750E+03 -0.6170391E+01  0.1484064E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03  0.1206314E-03 -0.6177482E+04  0.2892787E+03 -0.6028363E+01  0.1484064E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.1144877E-03 -0.4546404E+04  0.2537825E+03 -0.5803690E+01  0.1484064E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.1072411E-03 -0.3123555E+04  0.2198310E+03 -0.5513478E+01  0.1484064E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.9923682E-04 -0.1898709E+04  0.1877706E+03 -0.5173341E+01  0.1484064E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.9077194E-04 -0.8598093E+03  0.1578585E+03 -0.4797347E+01  0.1484064E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.8209850E-04  0.6518871E+01  0.1302725E+03 -0.4398003E+01  0.1484064E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.7342663E-04  0.7145179E+03  0.1051196E+03 -0.3986268E+01  0.1484064E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.6492809E-04  0.1278901E+04  0.8244607E+02 -0.3571591E+01  0.1484064E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03  0.5673978E-04  0.1714509E+04  0.6224536E+02 -0.3161978E+01  0.1484064E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03  0.4896738E-04  0.2036020E+04  0.4446724E+02 -0.2764061E+01  0.1484064E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03  0.4168886E-04  0.2257710E+04  0.2902547E+02 -0.2383197E+01  0.1484064E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.3495802E-04  0.2393257E+04  0.1580519E+02 -0.2023565E+01  0.1484064E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03  0.2880772E-04  0.2455584E+04  0.4669675E+01 -0.1688272E+01  0.1484064E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03  0.2325309E-04  0.2456755E+04 -0.4533550E+01 -0.1379470E+01  0.1484064E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.1829442E-04  0.2407884E+04 -0.1196734E+02 -0.1098459E+01  0.1484064E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03  0.1391984E-04  0.2319097E+04 -0.1780014E+02 -0.8458072E+00  0.1484064E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03  0.1010782E-04  0.2199501E+04 -0.2220191E+02 -0.6214491E+00  0.1484064E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.6829352E-05  0.2057194E+04 -0.2534064E+02 -0.4247945E+00  0.1484064E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.4049911E-05  0.1899276E+04 -0.2737949E+02 -0.2548227E+00  0.1484064E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.1731191E-05  0.1731890E+04 -0.2847448E+02 -0.1101728E+00  0.1484064E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03 -0.1674123E-06  0.1560270E+04 -0.2877267E+02  0.1077451E-01  0.1484064E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03 -0.1687530E-05  0.1388797E+04 -0.2841088E+02  0.1098218E+00  0.1484064E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03 -0.2870756E-05  0.1221063E+04 -0.2751475E+02  0.1888892E+00  0.1484064E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03 -0.3757781E-05  0.1059940E+04 -0.2619821E+02  0.2499564E+00  0.1484064E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03 -0.4387689E-05  0.9076517E+03 -0.2456331E+02  0.2950120E+00  0.1484064E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03 -0.4797421E-05  0.7658433E+03 -0.2270024E+02  0.3260115E+00  0.1484064E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03 -0.5021377E-05  0.6356529E+03 -0.2068767E+02  0.3448424E+00  0.1484064E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03 -0.5091138E-05  0.5177785E+03 -0.1859326E+02  0.3532952E+00  0.1484064E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03 -0.5035297E-05  0.4125426E+03 -0.1647425E+02  0.3530421E+00  0.1484064E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03 -0.4879384E-05  0.3199525E+03 -0.1437826E+02  0.3456201E+00  0.1484064E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03 -0.4645857E-05  0.2397552E+03 -0.1234414E+02  0.3324205E+00  0.1484064E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03 -0.4354171E-05  0.1714880E+03 -0.1040283E+02  0.3146817E+00  0.1484064E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03 -0.4020886E-05  0.1145228E+03 -0.8578329E+01  0.2934869E+00  0.1484064E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03 -0.3659821E-05  0.6810538E+02 -0.6888574E+01  0.2697650E+00  0.1484064E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03 -0.3282234E-05  0.3138899E+02 -0.5346397E+01  0.2442940E+00  0.1484064E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.2897034E-05  0.3462340E+01 -0.3960392E+01  0.2177076E+00  0.1484064E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.2510993E-05 -0.1662738E+02 -0.2735759E+01  0.1905034E+00  0.1484064E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.2128986E-05 -0.2985640E+02 -0.1675090E+01  0.1630527E+00  0.1484064E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.1754221E-05 -0.3721090E+02 -0.7790951E+00  0.1356124E+00  0.1484064E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.1388483E-05 -0.3967761E+02 -0.4724607E-01  0.1083373E+00  0.1484064E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.1032370E-05 -0.3823804E+02  0.5216473E+00  0.8129388E-01  0.1484064E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.6855326E-06 -0.3386597E+02  0.9289549E+00  0.5447529E-01  0.1484064E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.3469102E-06 -0.2752756E+02  0.1175830E+01  0.2781646E-01  0.1484064E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03 -0.1496529E-07 -0.2018350E+02  0.1262912E+01  0.1210733E-02  0.1484064E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03  0.3120835E-06 -0.1279273E+02  0.1190125E+01 -0.2547290E-01  0.1484064E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03  0.6360291E-06 -0.6317004E+01  0.9565921E+00 -0.5237149E-01  0.1484064E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03  0.9584424E-06 -0.1725677E+01  0.5606511E+00 -0.7960882E-01  0.1484064E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03  0.1280437E-05  0.0000000E+00  0.0000000E+00 -0.1072749E+00  0.1484064E+12 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
  0.0000000E+00  0.6445893E+00  0.2800000E+07  0.6850000E+05  0.0000000E+00  0.1484064E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.6040365E+00  0.3226207E+07  0.6809563E+05 -0.1347888E+03  0.1484064E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.5642664E+00  0.3647269E+07  0.6684342E+05 -0.2826170E+03  0.1484064E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.5253810E+00  0.4057824E+07  0.6468593E+05 -0.4365453E+03  0.1484064E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.4874800E+00  0.4452295E+07  0.6160735E+05 -0.5896491E+03  0.1484064E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.4506590E+00  0.4825133E+07  0.5763197E+05 -0.7354755E+03  0.1484064E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.4150084E+00  0.5171055E+07  0.5282029E+05 -0.8684187E+03  0.1484064E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.3806123E+00  0.5485244E+07  0.4726313E+05 -0.9839664E+03  0.1484064E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.3475467E+00  0.5763511E+07  0.4107479E+05 -0.1078816E+04  0.1484064E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.3158792E+00  0.6002416E+07  0.3438571E+05 -0.1150875E+04  0.1484064E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.2856678E+00  0.6199344E+07  0.2733557E+05 -0.1199174E+04  0.1484064E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.2569602E+00  0.6352538E+07  0.2006686E+05 -0.1223729E+04  0.1484064E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.2297935E+00  0.6461099E+07  0.1271958E+05 -0.1225365E+04  0.1484064E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.2041942E+00  0.6524960E+07  0.5426855E+04 -0.1205542E+04  0.1484064E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.1801777E+00  0.6544828E+07 -0.1688275E+04 -0.1166168E+04  0.1484064E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.1577488E+00  0.6522118E+07 -0.8515077E+04 -0.1109433E+04  0.1484064E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.1369020E+00  0.6458875E+07 -0.1498359E+05 -0.1046740E+04  0.1484064E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.1176221E+00  0.6357362E+07 -0.2109810E+05 -0.9914296E+03  0.1484064E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.9988421E-01  0.6219579E+07 -0.2682089E+05 -0.9161672E+03  0.1484064E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.8365510E-01  0.6048249E+07 -0.3204771E+05 -0.8261048E+03  0.1484064E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.6889315E-01  0.5846629E+07 -0.3670450E+05 -0.7261588E+03  0.1484064E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.5554946E-01  0.5618335E+07 -0.4074493E+05 -0.6206528E+03  0.1484064E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.4356865E-01  0.5367186E+07 -0.4414644E+05 -0.5131827E+03  0.1484064E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.3288980E-01  0.5097075E+07 -0.4690586E+05 -0.4066247E+03  0.1484064E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.2344738E-01  0.4811861E+07 -0.4903538E+05 -0.3032142E+03  0.1484064E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.1517221E-01  0.4515294E+07 -0.5055897E+05 -0.2046484E+03  0.1484064E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.7992342E-02  0.4210949E+07 -0.5150947E+05 -0.1121872E+03  0.1484064E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.1833958E-02  0.3902182E+07 -0.5192625E+05 -0.2673880E+02  0.1484064E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03 -0.3377847E-02  0.3592098E+07 -0.5185326E+05  0.5107121E+02  0.1484064E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03 -0.7718291E-02  0.3283525E+07 -0.5133750E+05  0.1208470E+03  0.1484064E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03 -0.1126223E-01  0.2979005E+07 -0.5057220E+05  0.1342521E+03  0.1484064E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03 -0.1408352E-01  0.2679046E+07 -0.4933481E+05  0.2782129E+03  0.1484064E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03 -0.1625494E-01  0.2388859E+07 -0.4750192E+05  0.3327515E+03  0.1484064E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03 -0.1784688E-01  0.2110434E+07 -0.4536926E+05  0.3781323E+03  0.1484064E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03 -0.1892688E-01  0.1845430E+07 -0.4299109E+05  0.4145938E+03  0.1484064E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03 -0.1955922E-01  0.1595183E+07 -0.4041983E+05  0.4424914E+03  0.1484064E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.1980460E-01  0.1360721E+07 -0.3770552E+05  0.4622785E+03  0.1484064E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03 -0.1971990E-01  0.1142777E+07 -0.3489522E+05  0.4744882E+03  0.1484064E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03 -0.1935799E-01  0.9418110E+06 -0.3203261E+05  0.4797162E+03  0.1484064E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.1876762E-01  0.7580289E+06 -0.2915765E+05  0.4786044E+03  0.1484064E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.1799337E-01  0.5914076E+06 -0.2630636E+05  0.4718254E+03  0.1484064E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.1707565E-01  0.4417181E+06 -0.2351068E+05  0.4600683E+03  0.1484064E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.1605079E-01  0.3085510E+06 -0.2079839E+05  0.4440255E+03  0.1484064E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.1495108E-01  0.1913407E+06 -0.1819317E+05  0.4243808E+03  0.1484064E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.1380495E-01  0.8939071E+05 -0.1571464E+05  0.4017990E+03  0.1484064E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.1263714E-01  0.1897350E+04 -0.1337849E+05  0.3769169E+03  0.1484064E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.1146887E-01 -0.7202717E+05 -0.1119673E+05  0.3503361E+03  0.1484064E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.1031807E-01 -0.1333330E+06 -0.9177871E+04  0.3226164E+03  0.1484064E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.9199613E-02 -0.1830126E+06 -0.7327206E+04  0.2942718E+03  0.1484064E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.8125552E-02 -0.2220817E+06 -0.5647090E+04  0.2657669E+03  0.1484064E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.7105363E-02 -0.2515630E+06 -0.4137245E+04  0.2375148E+03  0.1484064E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.6146198E-02 -0.2724709E+06 -0.2795070E+04  0.2098767E+03  0.1484064E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.5253128E-02 -0.2857984E+06 -0.1615956E+04  0.1831615E+03  0.1484064E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.4429385E-02 -0.2925062E+06 -0.5935882E+03  0.1576276E+03  0.1484064E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.3676599E-02 -0.2935127E+06  0.2797462E+03  0.1334839E+03  0.1484064E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.2995011E-02 -0.2896871E+06  0.1012876E+04  0.1108928E+03  0.1484064E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.2383695E-02 -0.2818430E+06  0.1615474E+04  0.8997322E+02  0.1484064E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.1840748E-02 -0.2707343E+06  0.2097805E+04  0.7080374E+02  0.1484064E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.1363475E-02 -0.2570519E+06  0.2470495E+04  0.5342641E+02  0.1484064E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.9485563E-03 -0.2414229E+06  0.2744326E+04  0.3785057E+02  0.1484064E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.5922017E-03 -0.2244093E+06  0.2930049E+04  0.2405680E+02  0.1484064E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.2902835E-03 -0.2065092E+06  0.3038222E+04  0.1200089E+02  0.1484064E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.3845978E-04 -0.1881583E+06  0.3079077E+04  0.1617666E+01  0.1484064E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03  0.1677211E-03 -0.1697320E+06  0.3062405E+04 -0.7175195E+01  0.1484064E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03  0.3327288E-03 -0.1515486E+06  0.2997458E+04 -0.1447364E+02  0.1484064E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03  0.4609743E-03 -0.1338725E+06  0.2892886E+04 -0.2038387E+02  0.1484064E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03  0.5567454E-03 -0.1169180E+06  0.2756676E+04 -0.2501924E+02  0.1484064E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03  0.6241549E-03 -0.1008535E+06  0.2596126E+04 -0.2849746E+02  0.1484064E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03  0.6670997E-03 -0.8580584E+05  0.2417820E+04 -0.3093805E+02  0.1484064E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03  0.6892299E-03 -0.7186410E+05  0.2227625E+04 -0.3246013E+02  0.1484064E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03  0.6939275E-03 -0.5908440E+05  0.2030703E+04 -0.3318050E+02  0.1484064E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03  0.6842925E-03 -0.4749381E+05  0.1831526E+04 -0.3321201E+02  0.1484064E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.6631367E-03 -0.3709454E+05  0.1633903E+04 -0.3266220E+02  0.1484064E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03  0.6329826E-03 -0.2786773E+05  0.1441020E+04 -0.3163228E+02  0.1484064E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.5960684E-03 -0.1977715E+05  0.1255474E+04 -0.3021630E+02  0.1484064E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.5543567E-03 -0.1277256E+05  0.1079323E+04 -0.2850057E+02  0.1484064E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.5095467E-03 -0.6792829E+04  0.9141317E+03 -0.2656331E+02  0.1484064E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.4630889E-03 -0.1768757E+04  0.7610183E+03 -0.2447450E+02  0.1484064E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.4162021E-03  0.2374394E+04  0.6207071E+03 -0.2229587E+02  0.1484064E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.3698912E-03  0.5714678E+04  0.4935763E+03 -0.2008107E+02  0.1484064E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.3249665E-03  0.8331523E+04  0.3797054E+03 -0.1787589E+02  0.1484064E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03  0.2820629E-03  0.1030408E+05  0.2789216E+03 -0.1571872E+02  0.1484064E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03  0.2416589E-03  0.1170982E+05  0.1908427E+03 -0.1364092E+02  0.1484064E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03  0.2040954E-03  0.1262343E+05  0.1149178E+03 -0.1166737E+02  0.1484064E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.1695940E-03  0.1311586E+05  0.5046457E+02 -0.9817044E+01  0.1484064E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03  0.1382742E-03  0.1325369E+05 -0.3297183E+01 -0.8103540E+01  0.1484064E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03  0.1101695E-03  0.1309858E+05 -0.4721494E+02 -0.6535711E+01  0.1484064E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.8524220E-04  0.1270699E+05 -0.8217677E+02 -0.5118234E+01  0.1484064E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03  0.6339732E-04  0.1213000E+05 -0.1090881E+03 -0.3852193E+01  0.1484064E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03  0.4449490E-04  0.1141322E+05 -0.1288515E+03 -0.2735636E+01  0.1484064E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.2836107E-04  0.1059692E+05 -0.1423507E+03 -0.1764095E+01  0.1484064E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.1479780E-04  0.9716145E+04 -0.1504363E+03 -0.9310864E+00  0.1484064E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.3591456E-05  0.8800970E+04 -0.1539152E+03 -0.2285597E+00  0.1484064E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03 -0.5479980E-05  0.7876767E+04 -0.1535428E+03  0.3526868E+00  0.1484064E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03 -0.1264069E-04  0.6964543E+04 -0.1500169E+03  0.8226364E+00  0.1484064E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03 -0.1811196E-04  0.6081301E+04 -0.1439738E+03  0.1191726E+01  0.1484064E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03 -0.2210805E-04  0.5240408E+04 -0.1359869E+03  0.1470562E+01  0.1484064E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03 -0.2483294E-04  0.4451979E+04 -0.1265662E+03  0.1669675E+01  0.1484064E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03 -0.2647787E-04  0.3723253E+04 -0.1161592E+03  0.1799319E+01  0.1484064E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03 -0.2721963E-04  0.3058963E+04 -0.1051534E+03  0.1869305E+01  0.1484064E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03 -0.2721936E-04  0.2461691E+04 -0.9387884E+02  0.1888864E+01  0.1484064E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03 -0.2662193E-04  0.1932193E+04 -0.8261258E+02  0.1866556E+01  0.1484064E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03 -0.2555580E-04  0.1469716E+04 -0.7158235E+02  0.1810187E+01  0.1484064E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03 -0.2413315E-04  0.1072271E+04 -0.6097146E+02  0.1726776E+01  0.1484064E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03 -0.2245040E-04  0.7368936E+03 -0.5092358E+02  0.1622520E+01  0.1484064E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03 -0.2058888E-04  0.4598594E+03 -0.4154763E+02  0.1502795E+01  0.1484064E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03 -0.1861582E-04  0.2368840E+03 -0.3292274E+02  0.1372170E+01  0.1484064E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03 -0.1658530E-04  0.6328522E+02 -0.2510294E+02  0.1234430E+01  0.1484064E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.1453942E-04 -0.6587988E+02 -0.1812180E+02  0.1092615E+01  0.1484064E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.1250952E-04 -0.1557049E+03 -0.1199675E+02  0.9490692E+00  0.1484064E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.1051740E-04 -0.2113492E+03 -0.6733056E+01  0.8054962E+00  0.1484064E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.8576539E-05 -0.2379764E+03 -0.2327506E+01  0.6630207E+00  0.1484064E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.6693409E-05 -0.2407132E+03  0.1228328E+01  0.5222573E+00  0.1484064E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.4868671E-05 -0.2246269E+03  0.3945249E+01  0.3833830E+00  0.1484064E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.3098422E-05 -0.1947184E+03  0.5834039E+01  0.2462136E+00  0.1484064E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.1375408E-05 -0.1559284E+03  0.6903535E+01  0.1102850E+00  0.1484064E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03  0.3097824E-06 -0.1131540E+03  0.7159203E+01 -0.2506225E-01  0.1484064E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03  0.1967524E-05 -0.7127157E+02  0.6602236E+01 -0.1605933E+00  0.1484064E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03  0.3607976E-05 -0.3516401E+02  0.5229199E+01 -0.2970856E+00  0.1484064E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03  0.5239899E-05 -0.9748320E+01  0.3032255E+01 -0.4352292E+00  0.1484064E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03  0.6869457E-05  0.0000000E+00  0.0000000E+00 -0.5755224E+00  0.1484064E+12 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2
  0.0000000E+00  0.2546818E+00  0.8000000E+06  0.3525000E+05  0.0000000E+00  0.1484064E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.2387405E+00  0.1020706E+07  0.3494752E+05 -0.1008281E+03  0.1484064E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.2230468E+00  0.1237639E+07  0.3405174E+05 -0.1977626E+03  0.1484064E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.2076533E+00  0.1447280E+07  0.3259839E+05 -0.2866876E+03  0.1484064E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.1926109E+00  0.1646397E+07  0.3064318E+05 -0.3650487E+03  0.1484064E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.1779679E+00  0.1832141E+07  0.2825376E+05 -0.4314271E+03  0.1484064E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.1637693E+00  0.2002098E+07  0.2550384E+05 -0.4852126E+03  0.1484064E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.1500564E+00  0.2154306E+07  0.2246911E+05 -0.5263647E+03  0.1484064E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.1368661E+00  0.2287264E+07  0.1922428E+05 -0.5552435E+03  0.1484064E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.1242306E+00  0.2399912E+07  0.1584109E+05 -0.5724881E+03  0.1484064E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.1121773E+00  0.2491615E+07  0.1238683E+05 -0.5789297E+03  0.1484064E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.1007283E+00  0.2562127E+07  0.8923462E+04 -0.5755271E+03  0.1484064E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.8990093E-01  0.2611561E+07  0.5506926E+04 -0.5633184E+03  0.1484064E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.7970703E-01  0.2640350E+07  0.2186819E+04 -0.5433838E+03  0.1484064E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.7015362E-01  0.2649207E+07 -0.9937796E+03 -0.5168157E+03  0.1484064E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.6124284E-01  0.2639087E+07 -0.3998310E+04 -0.4846945E+03  0.1484064E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.5297225E-01  0.2611149E+07 -0.6798645E+04 -0.4487505E+03  0.1484064E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.4533506E-01  0.2566690E+07 -0.9376869E+04 -0.4106573E+03  0.1484064E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.3832049E-01  0.2507088E+07 -0.1171643E+05 -0.3691973E+03  0.1484064E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.3191409E-01  0.2433844E+07 -0.1380076E+05 -0.3255796E+03  0.1484064E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.2609808E-01  0.2348537E+07 -0.1562009E+05 -0.2808623E+03  0.1484064E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.2085177E-01  0.2252791E+07 -0.1717056E+05 -0.2359608E+03  0.1484064E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.1615193E-01  0.2148235E+07 -0.1845341E+05 -0.1916581E+03  0.1484064E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.1197321E-01  0.2036477E+07 -0.1947424E+05 -0.1486168E+03  0.1484064E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.8288493E-02  0.1919085E+07 -0.2024226E+05 -0.1073895E+03  0.1484064E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.5069301E-02  0.1797557E+07 -0.2076971E+05 -0.6842898E+02  0.1484064E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.2286155E-02  0.1673315E+07 -0.2107129E+05 -0.3209703E+02  0.1484064E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03 -0.9108251E-04  0.1547682E+07 -0.2116360E+05  0.1327983E+01  0.1484064E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03 -0.2092888E-02  0.1421880E+07 -0.2106468E+05  0.3164403E+02  0.1484064E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03 -0.3749778E-02  0.1297019E+07 -0.2079359E+05  0.5871907E+02  0.1484064E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03 -0.5092041E-02  0.1174089E+07 -0.2043531E+05  0.6070905E+02  0.1484064E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03 -0.6149497E-02  0.1053181E+07 -0.1988861E+05  0.1215242E+03  0.1484064E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03 -0.6951475E-02  0.9364997E+06 -0.1909693E+05  0.1423694E+03  0.1484064E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03 -0.7526279E-02  0.8248128E+06 -0.1819116E+05  0.1595523E+03  0.1484064E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03 -0.7901003E-02  0.7187541E+06 -0.1719298E+05  0.1731772E+03  0.1484064E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03 -0.8101374E-02  0.6188292E+06 -0.1612326E+05  0.1833949E+03  0.1484064E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.8151631E-02  0.5254198E+06 -0.1500189E+05  0.1903956E+03  0.1484064E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03 -0.8074433E-02  0.4387910E+06 -0.1384750E+05  0.1944008E+03  0.1484064E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03 -0.7890794E-02  0.3590991E+06 -0.1267733E+05  0.1956563E+03  0.1484064E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.7620046E-02  0.2864006E+06 -0.1150708E+05  0.1944254E+03  0.1484064E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.7279824E-02  0.2206613E+06 -0.1035086E+05  0.1909826E+03  0.1484064E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.6886075E-02  0.1617665E+06 -0.9221088E+04  0.1856076E+03  0.1484064E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.6453084E-02  0.1095308E+06 -0.8128525E+04  0.1785801E+03  0.1484064E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.5993524E-02  0.6370872E+05 -0.7082259E+04  0.1701750E+03  0.1484064E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.5518510E-02  0.2400399E+05 -0.6089758E+04  0.1606587E+03  0.1484064E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.5037673E-02 -0.9920384E+04 -0.5156928E+04  0.1502849E+03  0.1484064E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.4559242E-02 -0.3843312E+05 -0.4288195E+04  0.1392926E+03  0.1484064E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.4090134E-02 -0.6192593E+05 -0.3486607E+04  0.1279033E+03  0.1484064E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.3636048E-02 -0.8080555E+05 -0.2753939E+04  0.1163195E+03  0.1484064E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.3201564E-02 -0.9548635E+05 -0.2090811E+04  0.1047233E+03  0.1484064E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.2790242E-02 -0.1063837E+06 -0.1496812E+04  0.9327626E+02  0.1484064E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.2404727E-02 -0.1139083E+06 -0.9706275E+03  0.8211860E+02  0.1484064E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.2046843E-02 -0.1184606E+06 -0.5101626E+03  0.7136971E+02  0.1484064E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.1717696E-02 -0.1204270E+06 -0.1126678E+03  0.6112853E+02  0.1484064E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.1417761E-02 -0.1201759E+06  0.2251411E+03  0.5147443E+02  0.1484064E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.1146977E-02 -0.1180549E+06  0.5069689E+03  0.4246818E+02  0.1484064E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.9048317E-03 -0.1143885E+06  0.7368334E+03  0.3415331E+02  0.1484064E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.6904340E-03 -0.1094765E+06  0.9189655E+03  0.2655739E+02  0.1484064E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.5025928E-03 -0.1035932E+06  0.1057719E+04  0.1969364E+02  0.1484064E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.3398810E-03 -0.9698635E+05  0.1157487E+04  0.1356240E+02  0.1484064E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.2006958E-03 -0.8987769E+05  0.1222632E+04  0.8152797E+01  0.1484064E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.8331287E-04 -0.8246293E+05  0.1257424E+04  0.3444317E+01  0.1484064E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03  0.1406642E-04 -0.7491263E+05  0.1265982E+04 -0.5916509E+00  0.1484064E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03  0.9327361E-04 -0.6737313E+05  0.1252236E+04 -0.3990294E+01  0.1484064E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03  0.1561376E-03 -0.5996784E+05  0.1219889E+04 -0.6791958E+01  0.1484064E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03  0.2044548E-03 -0.5279867E+05  0.1172391E+04 -0.9040808E+01  0.1484064E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03  0.2399642E-03 -0.4594757E+05  0.1112917E+04 -0.1078361E+02  0.1484064E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03  0.2643279E-03 -0.3947824E+05  0.1044361E+04 -0.1206860E+02  0.1484064E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03  0.2791149E-03 -0.3343785E+05  0.9693216E+03 -0.1294450E+02  0.1484064E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03  0.2857908E-03 -0.2785877E+05  0.8901090E+03 -0.1345967E+02  0.1484064E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03  0.2857087E-03 -0.2276034E+05  0.8087461E+03 -0.1366132E+02  0.1484064E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03  0.2801055E-03 -0.1815054E+05  0.7269775E+03 -0.1359487E+02  0.1484064E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.2700994E-03 -0.1402760E+05  0.6462824E+03 -0.1330351E+02  0.1484064E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03  0.2566905E-03 -0.1038163E+05  0.5678888E+03 -0.1282770E+02  0.1484064E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.2407633E-03 -0.7195994E+04  0.4927909E+03 -0.1220494E+02  0.1484064E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.2230904E-03 -0.4448732E+04  0.4217675E+03 -0.1146952E+02  0.1484064E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.2043385E-03 -0.2113749E+04  0.3554017E+03 -0.1065242E+02  0.1484064E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.1850737E-03 -0.1619570E+03  0.2941006E+03 -0.9781249E+01  0.1484064E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.1657697E-03  0.1437732E+04  0.2381161E+03 -0.8880258E+01  0.1484064E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.1468145E-03  0.2717531E+04  0.1875641E+03 -0.7970430E+01  0.1484064E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.1285184E-03  0.3710014E+04  0.1424440E+03 -0.7069595E+01  0.1484064E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03  0.1111224E-03  0.4447471E+04  0.1026574E+03 -0.6192594E+01  0.1484064E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03  0.9480514E-04  0.4961372E+04  0.6802524E+02 -0.5351465E+01  0.1484064E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03  0.7969144E-04  0.5281925E+04  0.3830386E+02 -0.4555663E+01  0.1484064E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.6585900E-04  0.5437735E+04  0.1320002E+02 -0.3812286E+01  0.1484064E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03  0.5334564E-04  0.5455540E+04 -0.7615781E+01 -0.3126313E+01  0.1484064E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03  0.4215567E-04  0.5360034E+04 -0.2449727E+02 -0.2500849E+01  0.1484064E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.3226592E-04  0.5173747E+04 -0.3781189E+02 -0.1937357E+01  0.1484064E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03  0.2363121E-04  0.4916989E+04 -0.4793164E+02 -0.1435896E+01  0.1484064E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03  0.1618924E-04  0.4607851E+04 -0.5522537E+02 -0.9953467E+00  0.1484064E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.9865030E-05  0.4262235E+04 -0.6005226E+02 -0.6136176E+00  0.1484064E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.4574742E-05  0.3893931E+04 -0.6275665E+02 -0.2878454E+00  0.1484064E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.2290334E-06  0.3514720E+04 -0.6366392E+02 -0.1457565E-01  0.1484064E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03 -0.3264085E-05  0.3134491E+04 -0.6307742E+02  0.2100737E+00  0.1484064E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03 -0.5996847E-05  0.2761386E+04 -0.6127641E+02  0.3902654E+00  0.1484064E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03 -0.8059760E-05  0.2401944E+04 -0.5851467E+02  0.5303139E+00  0.1484064E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03 -0.9540016E-05  0.2061256E+04 -0.5502001E+02  0.6345734E+00  0.1484064E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03 -0.1052026E-04  0.1743125E+04 -0.5099426E+02  0.7073433E+00  0.1484064E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03 -0.1107766E-04  0.1450213E+04 -0.4661386E+02  0.7527888E+00  0.1484064E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03 -0.1128327E-04  0.1184199E+04 -0.4203086E+02  0.7748772E+00  0.1484064E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03 -0.1120162E-04  0.9459146E+03 -0.3737425E+02  0.7773272E+00  0.1484064E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03 -0.1089052E-04  0.7354814E+03 -0.3275155E+02  0.7635717E+00  0.1484064E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03 -0.1040100E-04  0.5524337E+03 -0.2825064E+02  0.7367314E+00  0.1484064E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03 -0.9777477E-05  0.3958309E+03 -0.2394165E+02  0.6995983E+00  0.1484064E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03 -0.9057934E-05  0.2643582E+03 -0.1987897E+02  0.6546287E+00  0.1484064E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03 -0.8274263E-05  0.1564151E+03 -0.1610326E+02  0.6039434E+00  0.1484064E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03 -0.7452650E-05  0.7019208E+02 -0.1264342E+02  0.5493339E+00  0.1484064E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03 -0.6614009E-05  0.3735238E+01 -0.9518596E+01  0.4922752E+00  0.1484064E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.5774462E-05 -0.4500022E+02 -0.6739945E+01  0.4339420E+00  0.1484064E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.4945832E-05 -0.7810747E+02 -0.4312431E+01  0.3752291E+00  0.1484064E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.4136148E-05 -0.9769553E+02 -0.2236418E+01  0.3167753E+00  0.1484064E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.3350164E-05 -0.1058660E+03 -0.5091254E+00  0.2589888E+00  0.1484064E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.2589860E-05 -0.1046980E+03  0.8740672E+00  0.2020754E+00  0.1484064E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.1854953E-05 -0.9624066E+02  0.1918498E+01  0.1460681E+00  0.1484064E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.1143392E-05 -0.8251138E+02  0.2629278E+01  0.9085871E-01  0.1484064E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.4518464E-06 -0.6549962E+02  0.3010546E+01  0.3623061E-01  0.1484064E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03  0.2238105E-06 -0.4717439E+02  0.3064917E+01 -0.1810689E-01  0.1484064E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03  0.8880239E-06 -0.2949439E+02  0.2793149E+01 -0.7248233E-01  0.1484064E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03  0.1545083E-05 -0.1441963E+02  0.2194030E+01 -0.1272242E+00  0.1484064E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03  0.2198644E-05 -0.3922917E+01  0.1264495E+01 -0.1826207E+00  0.1484064E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03  0.2851253E-05  0.0000000E+00  0.0000000E+00 -0.2388777E+00  0.1484064E+12 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3
  0.0000000E+00  0.1898178E+00  0.6000000E+06  0.2700000E+05  0.0000000E+00  0.1484064E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.1779006E+00  0.7673627E+06  0.2675123E+05 -0.8292371E+02  0.1484064E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.1661696E+00  0.9316565E+06  0.2602319E+05 -0.1597544E+03  0.1484064E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.1546645E+00  0.1090097E+07  0.2485915E+05 -0.2282619E+03  0.1484064E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.1434239E+00  0.1240202E+07  0.2331255E+05 -0.2872702E+03  0.1484064E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.1324841E+00  0.1379829E+07  0.2144187E+05 -0.3362885E+03  0.1484064E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.1218790E+00  0.1507199E+07  0.1930717E+05 -0.3752776E+03  0.1484064E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.1116395E+00  0.1620895E+07  0.1696784E+05 -0.4045011E+03  0.1484064E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.1017933E+00  0.1719852E+07  0.1448105E+05 -0.4244285E+03  0.1484064E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.9236420E-01  0.1803342E+07  0.1190076E+05 -0.4356698E+03  0.1484064E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.8337258E-01  0.1870950E+07  0.9276957E+04 -0.4389294E+03  0.1484064E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.7483481E-01  0.1922553E+07  0.6655248E+04 -0.4349736E+03  0.1484064E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.6676340E-01  0.1958288E+07  0.4076516E+04 -0.4246040E+03  0.1484064E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.5916703E-01  0.1978522E+07  0.1576789E+04 -0.4086381E+03  0.1484064E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.5205061E-01  0.1983830E+07 -0.8128021E+03 -0.3878924E+03  0.1484064E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.4541541E-01  0.1974957E+07 -0.3065986E+04 -0.3631687E+03  0.1484064E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.3925930E-01  0.1952794E+07 -0.5162070E+04 -0.3355262E+03  0.1484064E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.3357689E-01  0.1918339E+07 -0.7086581E+04 -0.3059774E+03  0.1484064E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.2835982E-01  0.1872660E+07 -0.8827480E+04 -0.2743223E+03  0.1484064E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.2359702E-01  0.1816900E+07 -0.1037450E+05 -0.2413516E+03  0.1484064E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.1927495E-01  0.1752254E+07 -0.1172186E+05 -0.2077671E+03  0.1484064E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.1537795E-01  0.1679937E+07 -0.1286772E+05 -0.1741858E+03  0.1484064E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.1188845E-01  0.1601165E+07 -0.1381371E+05 -0.1411443E+03  0.1484064E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.8787368E-02  0.1517138E+07 -0.1456445E+05 -0.1091033E+03  0.1484064E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.6054305E-02  0.1429017E+07 -0.1512712E+05 -0.7845234E+02  0.1484064E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.3667889E-02  0.1337916E+07 -0.1551102E+05 -0.4951400E+02  0.1484064E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.1606020E-02  0.1244887E+07 -0.1572720E+05 -0.2254832E+02  0.1484064E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03 -0.1538670E-03  0.1150910E+07 -0.1578812E+05  0.2243380E+01  0.1484064E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03 -0.1634570E-02  0.1056888E+07 -0.1570724E+05  0.2471449E+02  0.1484064E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03 -0.2858896E-02  0.9636401E+06 -0.1549879E+05  0.4476922E+02  0.1484064E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03 -0.3849465E-02  0.8718989E+06 -0.1522680E+05  0.4589539E+02  0.1484064E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03 -0.4628531E-02  0.7817148E+06 -0.1481470E+05  0.9147079E+02  0.1484064E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03 -0.5217971E-02  0.6947384E+06 -0.1421967E+05  0.1068714E+03  0.1484064E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03 -0.5638884E-02  0.6115334E+06 -0.1354042E+05  0.1195470E+03  0.1484064E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03 -0.5911452E-02  0.5325654E+06 -0.1279305E+05  0.1295768E+03  0.1484064E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03 -0.6054833E-02  0.4582040E+06 -0.1199309E+05  0.1370743E+03  0.1484064E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.6087063E-02  0.3887273E+06 -0.1115532E+05  0.1421822E+03  0.1484064E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03 -0.6024997E-02  0.3243267E+06 -0.1029358E+05  0.1450663E+03  0.1484064E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03 -0.5884257E-02  0.2651131E+06 -0.9420649E+04  0.1459106E+03  0.1484064E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.5679207E-02  0.2111233E+06 -0.8548182E+04  0.1449116E+03  0.1484064E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.5422942E-02  0.1623273E+06 -0.7686625E+04  0.1422740E+03  0.1484064E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.5127301E-02  0.1186354E+06 -0.6845184E+04  0.1382065E+03  0.1484064E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.4802882E-02  0.7990607E+05 -0.6031813E+04  0.1329171E+03  0.1484064E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.4459079E-02  0.4595299E+05 -0.5253230E+04  0.1266106E+03  0.1484064E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.4104129E-02  0.1655287E+05 -0.4514944E+04  0.1194848E+03  0.1484064E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.3745164E-02 -0.8547601E+04 -0.3821304E+04  0.1117284E+03  0.1484064E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.3388273E-02 -0.2962492E+05 -0.3175562E+04  0.1035189E+03  0.1484064E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.3038567E-02 -0.4697232E+05 -0.2579944E+04  0.9502060E+02  0.1484064E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.2700256E-02 -0.6089385E+05 -0.2035731E+04  0.8638360E+02  0.1484064E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.2376716E-02 -0.7169893E+05 -0.1543351E+04  0.7774300E+02  0.1484064E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.2070569E-02 -0.7969743E+05 -0.1102468E+04  0.6921831E+02  0.1484064E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.1783755E-02 -0.8519537E+05 -0.7120725E+03  0.6091335E+02  0.1484064E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.1517607E-02 -0.8849113E+05 -0.3705835E+03  0.5291634E+02  0.1484064E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.1272925E-02 -0.8987224E+05 -0.7593346E+02  0.4530034E+02  0.1484064E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.1050044E-02 -0.8961273E+05  0.1743391E+03  0.3812385E+02  0.1484064E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.8489016E-03 -0.8797098E+05  0.3830055E+03  0.3143160E+02  0.1484064E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.6690984E-03 -0.8518809E+05  0.5530666E+03  0.2525545E+02  0.1484064E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.5099598E-03 -0.8148671E+05  0.6876795E+03  0.1961550E+02  0.1484064E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.3705881E-03 -0.7707027E+05  0.7900895E+03  0.1452116E+02  0.1484064E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.2499119E-03 -0.7212266E+05  0.8635699E+03  0.9972330E+01  0.1484064E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.1467310E-03 -0.6680817E+05  0.9113687E+03  0.5960606E+01  0.1484064E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.5975626E-04 -0.6127180E+05  0.9366619E+03  0.2470440E+01  0.1484064E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03  0.1235537E-04 -0.5563981E+05  0.9425141E+03 -0.5196824E+00  0.1484064E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03  0.7097006E-04 -0.5002046E+05  0.9318467E+03 -0.3036137E+01  0.1484064E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03  0.1174509E-03 -0.4450495E+05  0.9074110E+03 -0.5109094E+01  0.1484064E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03  0.1531359E-03 -0.3916850E+05  0.8717691E+03 -0.6771532E+01  0.1484064E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03  0.1793195E-03 -0.3407156E+05  0.8272795E+03 -0.8058330E+01  0.1484064E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03  0.1972381E-03 -0.2926099E+05  0.7760882E+03 -0.9005435E+01  0.1484064E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03  0.2080587E-03 -0.2477143E+05  0.7201245E+03 -0.9649131E+01  0.1484064E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03  0.2128703E-03 -0.2062653E+05  0.6611010E+03 -0.1002539E+02  0.1484064E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03  0.2126783E-03 -0.1684030E+05  0.6005168E+03 -0.1016933E+02  0.1484064E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03  0.2084013E-03 -0.1341832E+05  0.5396646E+03 -0.1011472E+02  0.1484064E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.2008693E-03 -0.1035901E+05  0.4796396E+03 -0.9893642E+01  0.1484064E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03  0.1908245E-03 -0.7654737E+04  0.4213502E+03 -0.9536149E+01  0.1484064E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.1789228E-03 -0.5292931E+04  0.3655315E+03 -0.9070077E+01  0.1484064E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.1657371E-03 -0.3257070E+04  0.3127586E+03 -0.8520874E+01  0.1484064E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.1517614E-03 -0.1527605E+04  0.2634615E+03 -0.7911513E+01  0.1484064E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.1374151E-03 -0.8278730E+02  0.2179396E+03 -0.7262463E+01  0.1484064E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.1230487E-03  0.1100591E+04  0.1763771E+03 -0.6591698E+01  0.1484064E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.1089493E-03  0.2046547E+04  0.1388577E+03 -0.5914761E+01  0.1484064E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.9534631E-04  0.2779349E+04  0.1053789E+03 -0.5244849E+01  0.1484064E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03  0.8241755E-04  0.3323033E+04  0.7586550E+02 -0.4592941E+01  0.1484064E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03  0.7029488E-04  0.3701008E+04  0.5018287E+02 -0.3967934E+01  0.1484064E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03  0.5906999E-04  0.3935734E+04  0.2814863E+02 -0.3376812E+01  0.1484064E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.4879982E-04  0.4048464E+04  0.9543782E+01 -0.2824805E+01  0.1484064E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03  0.3951172E-04  0.4059060E+04 -0.5877369E+01 -0.2315578E+01  0.1484064E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03  0.3120825E-04  0.3985852E+04 -0.1837831E+02 -0.1851403E+01  0.1484064E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.2387166E-04  0.3845559E+04 -0.2823253E+02 -0.1433336E+01  0.1484064E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03  0.1746791E-04  0.3653245E+04 -0.3571673E+02 -0.1061398E+01  0.1484064E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03  0.1195036E-04  0.3422322E+04 -0.4110512E+02 -0.7347318E+00  0.1484064E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.7262979E-05  0.3164576E+04 -0.4466461E+02 -0.4517667E+00  0.1484064E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.3343256E-05  0.2890220E+04 -0.4665099E+02 -0.2103596E+00  0.1484064E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.1246341E-06  0.2607976E+04 -0.4730587E+02 -0.7931694E-02  0.1484064E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03 -0.2461352E-05  0.2325162E+04 -0.4685443E+02  0.1584105E+00  0.1484064E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03 -0.4483308E-05  0.2047797E+04 -0.4550390E+02  0.2917667E+00  0.1484064E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03 -0.6008514E-05  0.1780711E+04 -0.4344256E+02  0.3953466E+00  0.1484064E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03 -0.7101761E-05  0.1527664E+04 -0.4083935E+02  0.4723879E+00  0.1484064E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03 -0.7824431E-05  0.1291456E+04 -0.3784393E+02  0.5260858E+00  0.1484064E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03 -0.8233824E-05  0.1074047E+04 -0.3458707E+02  0.5595343E+00  0.1484064E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03 -0.8382677E-05  0.8766627E+03 -0.3118143E+02  0.5756793E+00  0.1484064E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03 -0.8318872E-05  0.6999076E+03 -0.2772255E+02  0.5772811E+00  0.1484064E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03 -0.8085285E-05  0.5438583E+03 -0.2429005E+02  0.5668872E+00  0.1484064E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03 -0.7719771E-05  0.4081575E+03 -0.2094895E+02  0.5468125E+00  0.1484064E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03 -0.7255247E-05  0.2920974E+03 -0.1775113E+02  0.5191276E+00  0.1484064E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03 -0.6719867E-05  0.1946940E+03 -0.1473678E+02  0.4856536E+00  0.1484064E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03 -0.6137259E-05  0.1147529E+03 -0.1193593E+02  0.4479622E+00  0.1484064E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03 -0.5526814E-05  0.5092592E+02 -0.9369905E+01  0.4073809E+00  0.1484064E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03 -0.4904016E-05  0.1759085E+01 -0.7052757E+01  0.3650019E+00  0.1484064E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.4280791E-05 -0.3426788E+02 -0.4992667E+01  0.3216949E+00  0.1484064E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.3665879E-05 -0.5871008E+02 -0.3193216E+01  0.2781220E+00  0.1484064E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.3065208E-05 -0.7313348E+02 -0.1654585E+01  0.2347552E+00  0.1484064E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.2482278E-05 -0.7909772E+02 -0.3746315E+00  0.1918958E+00  0.1484064E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.1918536E-05 -0.7814506E+02  0.6501406E+00  0.1496949E+00  0.1484064E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.1373749E-05 -0.7179487E+02  0.1423753E+01  0.1081757E+00  0.1484064E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.8463783E-06 -0.6154250E+02  0.1950050E+01  0.6725676E-01  0.1484064E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.3339363E-06 -0.4886218E+02  0.2232149E+01  0.2677617E-01  0.1484064E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03  0.1666528E-06 -0.3521258E+02  0.2272029E+01 -0.1348267E-01  0.1484064E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03  0.6587001E-06 -0.2204452E+02  0.2070288E+01 -0.5376445E-01  0.1484064E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03  0.1145400E-05 -0.1080956E+02  0.1626053E+01 -0.9431376E-01  0.1484064E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03  0.1629478E-05 -0.2968726E+01  0.9370757E+00 -0.1353454E+00  0.1484064E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03  0.2112835E-05  0.0000000E+00  0.0000000E+00 -0.1770131E+00  0.1484064E+12 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 4
  0.2125000E+05  0.1225078E+00  0.1195080E+07  0.2125000E+05 -0.1172165E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  0.6850000E+05  0.6445893E+00  0.6544828E+07  0.6850000E+05 -0.6815389E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  0.3525000E+05  0.2546818E+00  0.2649207E+07  0.3525000E+05 -0.2673054E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  0.2700000E+05  0.1898178E+00  0.1983830E+07  0.2700000E+05 -0.1998330E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
