    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  0.4452190E+12                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.2968127E+10  0.2968127E+09  0.1000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.5936253E+10  0.2968127E+09  0.2000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.8904380E+10  0.2968127E+09  0.3000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1187251E+11  0.2968127E+09  0.4000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1484063E+11  0.2968127E+09  0.5000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1780876E+11  0.2968127E+09  0.6000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.2077689E+11  0.2968127E+09  0.7000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.2374501E+11  0.2968127E+09  0.8000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.2671314E+11  0.2968127E+09  0.9000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2968127E+11  0.2968127E+09  0.1000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.3264939E+11  0.2968127E+09  0.1100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.3561752E+11  0.2968127E+09  0.1200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.3858565E+11  0.2968127E+09  0.1300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.4155377E+11  0.2968127E+09  0.1400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.4452190E+11  0.2968127E+09  0.1500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.4749002E+11  0.2968127E+09  0.1600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.5045815E+11  0.2968127E+09  0.1700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.5342628E+11  0.2968127E+09  0.1800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.5639440E+11  0.2968127E+09  0.1900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.5936253E+11  0.2968127E+09  0.2000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.6233066E+11  0.2968127E+09  0.2100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.6529878E+11  0.2968127E+09  0.2200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.6826691E+11  0.2968127E+09  0.2300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.7123504E+11  0.2968127E+09  0.2400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.7420316E+11  0.2968127E+09  0.2500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.7717129E+11  0.2968127E+09  0.2600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.8013942E+11  0.2968127E+09  0.2700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.8310754E+11  0.2968127E+09  0.2800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.8607567E+11  0.2968127E+09  0.2900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.8904380E+11  0.2968127E+09  0.3000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.9201192E+11  0.2968127E+09  0.3100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.9498005E+11  0.2968127E+09  0.3200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.9794818E+11  0.2968127E+09  0.3300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1009163E+12  0.2968127E+09  0.3400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1038844E+12  0.2968127E+09  0.3500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1068526E+12  0.2968127E+09  0.3600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1098207E+12  0.2968127E+09  0.3700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1127888E+12  0.2968127E+09  0.3800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1157569E+12  0.2968127E+09  0.3900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1187251E+12  0.2968127E+09  0.4000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1216932E+12  0.2968127E+09  0.4100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1246613E+12  0.2968127E+09  0.4200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1276294E+12  0.2968127E+09  0.4300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1305976E+12  0.2968127E+09  0.4400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1335657E+12  0.2968127E+09  0.4500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1365338E+12  0.2968127E+09  0.4600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1395019E+12  0.2968127E+09  0.4700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1424701E+12  0.2968127E+09  0.4800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1454382E+12  0.2968127E+09  0.4900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1484063E+12  0.2968127E+09  0.5000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1513745E+12  0.2968127E+09  0.5100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1543426E+12  0.2968127E+09  0.5200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1573107E+12  0.2968127E+09  0.5300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1602788E+12  0.2968127E+09  0.5400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1632470E+12  0.2968127E+09  0.5500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1662151E+12  0.2968127E+09  0.5600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1691832E+12  0.2968127E+09  0.5700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1721513E+12  0.2968127E+09  0.5800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1751195E+12  0.2968127E+09  0.5900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1780876E+12  0.2968127E+09  0.6000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1810557E+12  0.2968127E+09  0.6100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1840238E+12  0.2968127E+09  0.6200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1869920E+12  0.2968127E+09  0.6300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1899601E+12  0.2968127E+09  0.6400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1929282E+12  0.2968127E+09  0.6500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1958964E+12  0.2968127E+09  0.6600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1988645E+12  0.2968127E+09  0.6700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.2018326E+12  0.2968127E+09  0.6800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.2048007E+12  0.2968127E+09  0.6900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.2077689E+12  0.2968127E+09  0.7000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.2107370E+12  0.2968127E+09  0.7100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.2137051E+12  0.2968127E+09  0.7200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.2166732E+12  0.2968127E+09  0.7300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.2196414E+12  0.2968127E+09  0.7400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.2226095E+12  0.2968127E+09  0.7500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.2255776E+12  0.2968127E+09  0.7600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.2285457E+12  0.2968127E+09  0.7700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.2315139E+12  0.2968127E+09  0.7800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.2344820E+12  0.2968127E+09  0.7900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.2374501E+12  0.2968127E+09  0.8000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.2404183E+12  0.2968127E+09  0.8100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.2433864E+12  0.2968127E+09  0.8200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.2463545E+12  0.2968127E+09  0.8300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.2493226E+12  0.2968127E+09  0.8400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.2522908E+12  0.2968127E+09  0.8500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.2552589E+12  0.2968127E+09  0.8600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.2582270E+12  0.2968127E+09  0.8700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.2611951E+12  0.2968127E+09  0.8800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.2641633E+12  0.2968127E+09  0.8900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.2671314E+12  0.2968127E+09  0.9000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.2700995E+12  0.2968127E+09  0.9100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.2730676E+12  0.2968127E+09  0.9200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.2760358E+12  0.2968127E+09  0.9300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.2790039E+12  0.2968127E+09  0.9400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.2819720E+12  0.2968127E+09  0.9500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.2849401E+12  0.2968127E+09  0.9600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.2879083E+12  0.2968127E+09  0.9700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.2908764E+12  0.2968127E+09  0.9800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.2938445E+12  0.2968127E+09  0.9900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.2968127E+12  0.2968127E+09  0.1000000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.2997808E+12  0.2968127E+09  0.1010000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.3027489E+12  0.2968127E+09  0.1020000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.3057170E+12  0.2968127E+09  0.1030000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.3086852E+12  0.2968127E+09  0.1040000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.3116533E+12  0.2968127E+09  0.1050000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.3146214E+12  0.2968127E+09  0.1060000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.3175895E+12  0.2968127E+09  0.1070000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.3205577E+12  0.2968127E+09  0.1080000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.3235258E+12  0.2968127E+09  0.1090000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.3264939E+12  0.2968127E+09  0.1100000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.3294620E+12  0.2968127E+09  0.1110000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.3324302E+12  0.2968127E+09  0.1120000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.3353983E+12  0.2968127E+09  0.1130000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.3383664E+12  0.2968127E+09  0.1140000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.3413346E+12  0.2968127E+09  0.1150000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.3443027E+12  0.2968127E+09  0.1160000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.3472708E+12  0.2968127E+09  0.1170000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.3502389E+12  0.2968127E+09  0.1180000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.3532071E+12  0.2968127E+09  0.1190000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.3561752E+12  0.2968127E+09  0.1200000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.3591433E+12  0.2968127E+09  0.1210000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.3621114E+12  0.2968127E+09  0.1220000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.3650796E+12  0.2968127E+09  0.1230000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.3680477E+12  0.2968127E+09  0.1240000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.3710158E+12  0.2968127E+09  0.1250000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.3739839E+12  0.2968127E+09  0.1260000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.3769521E+12  0.2968127E+09  0.1270000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.3799202E+12  0.2968127E+09  0.1280000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.3828883E+12  0.2968127E+09  0.1290000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.3858565E+12  0.2968127E+09  0.1300000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.3888246E+12  0.2968127E+09  0.1310000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.3917927E+12  0.2968127E+09  0.1320000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.3947608E+12  0.2968127E+09  0.1330000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.3977290E+12  0.2968127E+09  0.1340000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.4006971E+12  0.2968127E+09  0.1350000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.4036652E+12  0.2968127E+09  0.1360000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.4066333E+12  0.2968127E+09  0.1370000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.4096015E+12  0.2968127E+09  0.1380000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.4125696E+12  0.2968127E+09  0.1390000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.4155377E+12  0.2968127E+09  0.1400000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.4185058E+12  0.2968127E+09  0.1410000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.4214740E+12  0.2968127E+09  0.1420000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.4244421E+12  0.2968127E+09  0.1430000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.4274102E+12  0.2968127E+09  0.1440000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.4303784E+12  0.2968127E+09  0.1450000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.4333465E+12  0.2968127E+09  0.1460000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.4363146E+12  0.2968127E+09  0.1470000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.4392827E+12  0.2968127E+09  0.1480000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.4422509E+12  0.2968127E+09  0.1490000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.4452190E+12  0.2968127E+09  0.1500000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    3  201    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.6930880E-01  0.0000000E+00  0.1000000E+05 -0.1247558E+03  0.2968127E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.6671480E-01  0.5775439E+05  0.9265473E+04 -0.1200866E+03  0.2968127E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.6412780E-01  0.1111857E+06  0.8558923E+04 -0.1154300E+03  0.2968127E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.6155429E-01  0.1604615E+06  0.7880239E+04 -0.1107977E+03  0.2968127E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.5900024E-01  0.2057485E+06  0.7229245E+04 -0.1062004E+03  0.2968127E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.5647115E-01  0.2472124E+06  0.6605699E+04 -0.1016481E+03  0.2968127E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.5397203E-01  0.2850169E+06  0.6009306E+04 -0.9714966E+02  0.2968127E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.5150749E-01  0.3193241E+06  0.5439717E+04 -0.9271349E+02  0.2968127E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.4908168E-01  0.3502935E+06  0.4896535E+04 -0.8834703E+02  0.2968127E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.4669836E-01  0.3780825E+06  0.4379323E+04 -0.8405704E+02  0.2968127E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.4436089E-01  0.4028454E+06  0.3887603E+04 -0.7984960E+02  0.2968127E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.4207228E-01  0.4247337E+06  0.3420864E+04 -0.7573011E+02  0.2968127E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.3983519E-01  0.4438958E+06  0.2978563E+04 -0.7170335E+02  0.2968127E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.3765194E-01  0.4604765E+06  0.2560133E+04 -0.6777349E+02  0.2968127E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.3552454E-01  0.4746174E+06  0.2164980E+04 -0.6394417E+02  0.2968127E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.3345470E-01  0.4864563E+06  0.1792492E+04 -0.6021847E+02  0.2968127E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.3144387E-01  0.4961273E+06  0.1442040E+04 -0.5659897E+02  0.2968127E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.2949321E-01  0.5037607E+06  0.1112979E+04 -0.5308778E+02  0.2968127E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.2760365E-01  0.5094830E+06  0.8046563E+03 -0.4968658E+02  0.2968127E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.2577589E-01  0.5134166E+06  0.5164068E+03 -0.4639660E+02  0.2968127E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.2401040E-01  0.5156799E+06  0.2475609E+03 -0.4321871E+02  0.2968127E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.2230745E-01  0.5163873E+06 -0.2555485E+01 -0.4015341E+02  0.2968127E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.2066713E-01  0.5156492E+06 -0.2346182E+03 -0.3720084E+02  0.2968127E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.1908936E-01  0.5135719E+06 -0.4493033E+03 -0.3436085E+02  0.2968127E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.1757388E-01  0.5102576E+06 -0.6472848E+03 -0.3163298E+02  0.2968127E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.1612029E-01  0.5058045E+06 -0.8292333E+03 -0.2901652E+02  0.2968127E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.1472804E-01  0.5003068E+06 -0.9958143E+03 -0.2651048E+02  0.2968127E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.1339648E-01  0.4938547E+06 -0.1147687E+04 -0.2411366E+02  0.2968127E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.1212481E-01  0.4865346E+06 -0.1285502E+04 -0.2182466E+02  0.2968127E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03  0.1091216E-01  0.4784287E+06 -0.1409901E+04 -0.1964189E+02  0.2968127E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.9757534E-02  0.4696157E+06 -0.1521518E+04 -0.1756356E+02  0.2968127E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03  0.8659868E-02  0.4601705E+06 -0.1620972E+04 -0.1558776E+02  0.2968127E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03  0.7618015E-02  0.4501641E+06 -0.1708872E+04 -0.1371243E+02  0.2968127E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03  0.6630762E-02  0.4396640E+06 -0.1785816E+04 -0.1193537E+02  0.2968127E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03  0.5696835E-02  0.4287343E+06 -0.1852385E+04 -0.1025430E+02  0.2968127E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03  0.4814908E-02  0.4174354E+06 -0.1909148E+04 -0.8666835E+01  0.2968127E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03  0.3983612E-02  0.4058245E+06 -0.1956660E+04 -0.7170501E+01  0.2968127E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03  0.3201538E-02  0.3939555E+06 -0.1995460E+04 -0.5762768E+01  0.2968127E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03  0.2467246E-02  0.3818790E+06 -0.2026071E+04 -0.4441042E+01  0.2968127E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03  0.1779271E-02  0.3696426E+06 -0.2049002E+04 -0.3202688E+01  0.2968127E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03  0.1136130E-02  0.3572910E+06 -0.2064746E+04 -0.2045034E+01  0.2968127E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03  0.5363244E-03  0.3448657E+06 -0.2073777E+04 -0.9653839E+00  0.2968127E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.2165300E-04  0.3324056E+06 -0.2076556E+04  0.3897539E-01  0.2968127E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.5393134E-03  0.3199470E+06 -0.2073527E+04  0.9707641E+00  0.2968127E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.1018168E-02  0.3075233E+06 -0.2065117E+04  0.1832702E+01  0.2968127E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.1459723E-02  0.2951656E+06 -0.2051736E+04  0.2627502E+01  0.2968127E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.1865478E-02  0.2829025E+06 -0.2033780E+04  0.3357861E+01  0.2968127E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.2236921E-02  0.2707603E+06 -0.2011627E+04  0.4026457E+01  0.2968127E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.2575523E-02  0.2587630E+06 -0.1985640E+04  0.4635941E+01  0.2968127E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.2882740E-02  0.2469326E+06 -0.1956165E+04  0.5188932E+01  0.2968127E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.3160007E-02  0.2352890E+06 -0.1923534E+04  0.5688012E+01  0.2968127E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.3408736E-02  0.2238502E+06 -0.1888063E+04  0.6135725E+01  0.2968127E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.3630315E-02  0.2126322E+06 -0.1850052E+04  0.6534566E+01  0.2968127E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.3826103E-02  0.2016495E+06 -0.1809787E+04  0.6886986E+01  0.2968127E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.3997434E-02  0.1909148E+06 -0.1767540E+04  0.7195382E+01  0.2968127E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.4145609E-02  0.1804391E+06 -0.1723568E+04  0.7462097E+01  0.2968127E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.4271899E-02  0.1702320E+06 -0.1678113E+04  0.7689419E+01  0.2968127E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.4377542E-02  0.1603017E+06 -0.1631406E+04  0.7879576E+01  0.2968127E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.4463742E-02  0.1506551E+06 -0.1583663E+04  0.8034736E+01  0.2968127E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.4531669E-02  0.1412977E+06 -0.1535088E+04  0.8157005E+01  0.2968127E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.4582459E-02  0.1322340E+06 -0.1485872E+04  0.8248426E+01  0.2968127E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.4617210E-02  0.1234673E+06 -0.1436194E+04  0.8310978E+01  0.2968127E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.4636986E-02  0.1149997E+06 -0.1386221E+04  0.8346574E+01  0.2968127E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.4642813E-02  0.1068326E+06 -0.1336110E+04  0.8357064E+01  0.2968127E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03 -0.4635683E-02  0.9896639E+05 -0.1286006E+04  0.8344230E+01  0.2968127E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03 -0.4616550E-02  0.9140054E+05 -0.1236044E+04  0.8309790E+01  0.2968127E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.4586331E-02  0.8413385E+05 -0.1186349E+04  0.8255395E+01  0.2968127E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03 -0.4545907E-02  0.7716436E+05 -0.1137035E+04  0.8182632E+01  0.2968127E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03 -0.4496124E-02  0.7048944E+05 -0.1088208E+04  0.8093023E+01  0.2968127E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03 -0.4437791E-02  0.6410587E+05 -0.1039965E+04  0.7988024E+01  0.2968127E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03 -0.4371683E-02  0.5800987E+05 -0.9923933E+03  0.7869030E+01  0.2968127E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03 -0.4298540E-02  0.5219715E+05 -0.9455741E+03  0.7737372E+01  0.2968127E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03 -0.4219065E-02  0.4666298E+05 -0.8995791E+03  0.7594317E+01  0.2968127E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03 -0.4133931E-02  0.4140220E+05 -0.8544729E+03  0.7441075E+01  0.2968127E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03 -0.4043775E-02  0.3640930E+05 -0.8103133E+03  0.7278794E+01  0.2968127E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03 -0.3949203E-02  0.3167844E+05 -0.7671512E+03  0.7108565E+01  0.2968127E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03 -0.3850788E-02  0.2720349E+05 -0.7250313E+03  0.6931419E+01  0.2968127E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03 -0.3749075E-02  0.2297806E+05 -0.6839920E+03  0.6748334E+01  0.2968127E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03 -0.3644574E-02  0.1899558E+05 -0.6440663E+03  0.6560233E+01  0.2968127E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03 -0.3537769E-02  0.1524927E+05 -0.6052816E+03  0.6367985E+01  0.2968127E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03 -0.3429115E-02  0.1173220E+05 -0.5676605E+03  0.6172407E+01  0.2968127E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03 -0.3319038E-02  0.8437343E+04 -0.5312204E+03  0.5974268E+01  0.2968127E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03 -0.3207937E-02  0.5357558E+04 -0.4959748E+03  0.5774287E+01  0.2968127E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03 -0.3096187E-02  0.2485646E+04 -0.4619325E+03  0.5573137E+01  0.2968127E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03 -0.2984135E-02 -0.1856323E+03 -0.4290988E+03  0.5371443E+01  0.2968127E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03 -0.2872106E-02 -0.2663539E+04 -0.3974751E+03  0.5169791E+01  0.2968127E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03 -0.2760400E-02 -0.4955333E+04 -0.3670595E+03  0.4968719E+01  0.2968127E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03 -0.2649294E-02 -0.7068253E+04 -0.3378472E+03  0.4768730E+01  0.2968127E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03 -0.2539046E-02 -0.9009499E+04 -0.3098301E+03  0.4570284E+01  0.2968127E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03 -0.2429891E-02 -0.1078621E+05 -0.2829979E+03  0.4373804E+01  0.2968127E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03 -0.2322044E-02 -0.1240547E+05 -0.2573374E+03  0.4179680E+01  0.2968127E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03 -0.2215702E-02 -0.1387426E+05 -0.2328336E+03  0.3988263E+01  0.2968127E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03 -0.2111042E-02 -0.1519948E+05 -0.2094692E+03  0.3799876E+01  0.2968127E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03 -0.2008226E-02 -0.1638789E+05 -0.1872251E+03  0.3614808E+01  0.2968127E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03 -0.1907398E-02 -0.1744618E+05 -0.1660808E+03  0.3433317E+01  0.2968127E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03 -0.1808686E-02 -0.1838086E+05 -0.1460139E+03  0.3255634E+01  0.2968127E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03 -0.1712203E-02 -0.1919834E+05 -0.1270011E+03  0.3081965E+01  0.2968127E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03 -0.1618049E-02 -0.1990488E+05 -0.1090177E+03  0.2912487E+01  0.2968127E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03 -0.1526308E-02 -0.2050656E+05 -0.9203821E+02  0.2747355E+01  0.2968127E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03 -0.1437055E-02 -0.2100933E+05 -0.7603605E+02  0.2586700E+01  0.2968127E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03 -0.1350351E-02 -0.2141899E+05 -0.6098406E+02  0.2430631E+01  0.2968127E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03 -0.1266244E-02 -0.2174114E+05 -0.4685445E+02  0.2279239E+01  0.2968127E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03 -0.1184774E-02 -0.2198124E+05 -0.3361895E+02  0.2132593E+01  0.2968127E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03 -0.1105970E-02 -0.2214457E+05 -0.2124893E+02  0.1990746E+01  0.2968127E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03 -0.1029852E-02 -0.2223623E+05 -0.9715491E+01  0.1853734E+01  0.2968127E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03 -0.9564312E-03 -0.2226116E+05  0.1010439E+01  0.1721576E+01  0.2968127E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03 -0.8857103E-03 -0.2222411E+05  0.1095800E+02  0.1594279E+01  0.2968127E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03 -0.8176849E-03 -0.2212966E+05  0.2015634E+02  0.1471833E+01  0.2968127E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.7523436E-03 -0.2198223E+05  0.2863449E+02  0.1354219E+01  0.2968127E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.6896685E-03 -0.2178605E+05  0.3642136E+02  0.1241403E+01  0.2968127E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.6296358E-03 -0.2154517E+05  0.4354560E+02  0.1133344E+01  0.2968127E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.5722163E-03 -0.2126350E+05  0.5003560E+02  0.1029989E+01  0.2968127E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.5173758E-03 -0.2094475E+05  0.5591940E+02  0.9312764E+00  0.2968127E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.4650756E-03 -0.2059247E+05  0.6122464E+02  0.8371361E+00  0.2968127E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.4152731E-03 -0.2021005E+05  0.6597852E+02  0.7474916E+00  0.2968127E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.3679218E-03 -0.1980072E+05  0.7020777E+02  0.6622593E+00  0.2968127E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03 -0.3229722E-03 -0.1936756E+05  0.7393860E+02  0.5813499E+00  0.2968127E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03 -0.2803716E-03 -0.1891346E+05  0.7719666E+02  0.5046689E+00  0.2968127E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03 -0.2400650E-03 -0.1844120E+05  0.8000702E+02  0.4321170E+00  0.2968127E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03 -0.2019951E-03 -0.1795338E+05  0.8239414E+02  0.3635911E+00  0.2968127E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03 -0.1661027E-03 -0.1745247E+05  0.8438187E+02  0.2989849E+00  0.2968127E+12 Line 10(121): nodal depth, y, M, V, p, EI
  0.7260000E+03 -0.1323271E-03 -0.1694079E+05  0.8599339E+02  0.2381888E+00  0.2968127E+12 Line 10(122): nodal depth, y, M, V, p, EI
  0.7320000E+03 -0.1006063E-03 -0.1642055E+05  0.8725123E+02  0.1810913E+00  0.2968127E+12 Line 10(123): nodal depth, y, M, V, p, EI
  0.7380000E+03 -0.7087705E-04 -0.1589378E+05  0.8817724E+02  0.1275787E+00  0.2968127E+12 Line 10(124): nodal depth, y, M, V, p, EI
  0.7440000E+03 -0.4307556E-04 -0.1536242E+05  0.8879258E+02  0.7753601E-01  0.2968127E+12 Line 10(125): nodal depth, y, M, V, p, EI
  0.7500000E+03 -0.1713735E-04 -0.1482827E+05  0.8911773E+02  0.3084724E-01  0.2968127E+12 Line 10(126): nodal depth, y, M, V, p, EI
  0.7560000E+03  0.7002350E-05 -0.1429301E+05  0.8917246E+02 -0.1260423E-01  0.2968127E+12 Line 10(127): nodal depth, y, M, V, p, EI
  0.7620000E+03  0.2940847E-04 -0.1375820E+05  0.8897584E+02 -0.5293525E-01  0.2968127E+12 Line 10(128): nodal depth, y, M, V, p, EI
  0.7680000E+03  0.5014589E-04 -0.1322530E+05  0.8854625E+02 -0.9026260E-01  0.2968127E+12 Line 10(129): nodal depth, y, M, V, p, EI
  0.7740000E+03  0.6927922E-04 -0.1269564E+05  0.8790135E+02 -0.1247026E+00  0.2968127E+12 Line 10(130): nodal depth, y, M, V, p, EI
  0.7800000E+03  0.8687272E-04 -0.1217048E+05  0.8705813E+02 -0.1563709E+00  0.2968127E+12 Line 10(131): nodal depth, y, M, V, p, EI
  0.7860000E+03  0.1029901E-03 -0.1165095E+05  0.8603287E+02 -0.1853821E+00  0.2968127E+12 Line 10(132): nodal depth, y, M, V, p, EI
  0.7920000E+03  0.1176943E-03 -0.1113809E+05  0.8484118E+02 -0.2118497E+00  0.2968127E+12 Line 10(133): nodal depth, y, M, V, p, EI
  0.7980000E+03  0.1310476E-03 -0.1063285E+05  0.8349797E+02 -0.2358857E+00  0.2968127E+12 Line 10(134): nodal depth, y, M, V, p, EI
  0.8040000E+03  0.1431113E-03 -0.1013611E+05  0.8201751E+02 -0.2576003E+00  0.2968127E+12 Line 10(135): nodal depth, y, M, V, p, EI
  0.8100000E+03  0.1539455E-03 -0.9648642E+04  0.8041341E+02 -0.2771020E+00  0.2968127E+12 Line 10(136): nodal depth, y, M, V, p, EI
  0.8160000E+03  0.1636095E-03 -0.9171150E+04  0.7869861E+02 -0.2944971E+00  0.2968127E+12 Line 10(137): nodal depth, y, M, V, p, EI
  0.8220000E+03  0.1721612E-03 -0.8704259E+04  0.7688545E+02 -0.3098901E+00  0.2968127E+12 Line 10(138): nodal depth, y, M, V, p, EI
  0.8280000E+03  0.1796571E-03 -0.8248524E+04  0.7498563E+02 -0.3233827E+00  0.2968127E+12 Line 10(139): nodal depth, y, M, V, p, EI
  0.8340000E+03  0.1861525E-03 -0.7804432E+04  0.7301026E+02 -0.3350746E+00  0.2968127E+12 Line 10(140): nodal depth, y, M, V, p, EI
  0.8400000E+03  0.1917014E-03 -0.7372401E+04  0.7096985E+02 -0.3450625E+00  0.2968127E+12 Line 10(141): nodal depth, y, M, V, p, EI
  0.8460000E+03  0.1963561E-03 -0.6952793E+04  0.6887434E+02 -0.3534410E+00  0.2968127E+12 Line 10(142): nodal depth, y, M, V, p, EI
  0.8520000E+03  0.2001675E-03 -0.6545909E+04  0.6673311E+02 -0.3603015E+00  0.2968127E+12 Line 10(143): nodal depth, y, M, V, p, EI
  0.8580000E+03  0.2031849E-03 -0.6151996E+04  0.6455501E+02 -0.3657328E+00  0.2968127E+12 Line 10(144): nodal depth, y, M, V, p, EI
  0.8640000E+03  0.2054562E-03 -0.5771249E+04  0.6234834E+02 -0.3698211E+00  0.2968127E+12 Line 10(145): nodal depth, y, M, V, p, EI
  0.8700000E+03  0.2070275E-03 -0.5403816E+04  0.6012093E+02 -0.3726495E+00  0.2968127E+12 Line 10(146): nodal depth, y, M, V, p, EI
  0.8760000E+03  0.2079433E-03 -0.5049798E+04  0.5788009E+02 -0.3742980E+00  0.2968127E+12 Line 10(147): nodal depth, y, M, V, p, EI
  0.8820000E+03  0.2082467E-03 -0.4709255E+04  0.5563266E+02 -0.3748441E+00  0.2968127E+12 Line 10(148): nodal depth, y, M, V, p, EI
  0.8880000E+03  0.2079789E-03 -0.4382206E+04  0.5338505E+02 -0.3743621E+00  0.2968127E+12 Line 10(149): nodal depth, y, M, V, p, EI
  0.8940000E+03  0.2071796E-03 -0.4068634E+04  0.5114319E+02 -0.3729233E+00  0.2968127E+12 Line 10(150): nodal depth, y, M, V, p, EI
  0.9000000E+03  0.2058868E-03 -0.3768488E+04  0.4891263E+02 -0.3705963E+00  0.2968127E+12 Line 10(151): nodal depth, y, M, V, p, EI
  0.9060000E+03  0.2041370E-03 -0.3481683E+04  0.4669850E+02 -0.3674466E+00  0.2968127E+12 Line 10(152): nodal depth, y, M, V, p, EI
  0.9120000E+03  0.2019648E-03 -0.3208106E+04  0.4450555E+02 -0.3635367E+00  0.2968127E+12 Line 10(153): nodal depth, y, M, V, p, EI
  0.9180000E+03  0.1994036E-03 -0.2947616E+04  0.4233816E+02 -0.3589264E+00  0.2968127E+12 Line 10(154): nodal depth, y, M, V, p, EI
  0.9240000E+03  0.1964848E-03 -0.2700048E+04  0.4020037E+02 -0.3536727E+00  0.2968127E+12 Line 10(155): nodal depth, y, M, V, p, EI
  0.9300000E+03  0.1932386E-03 -0.2465212E+04  0.3809586E+02 -0.3478294E+00  0.2968127E+12 Line 10(156): nodal depth, y, M, V, p, EI
  0.9360000E+03  0.1896933E-03 -0.2242898E+04  0.3602803E+02 -0.3414479E+00  0.2968127E+12 Line 10(157): nodal depth, y, M, V, p, EI
  0.9420000E+03  0.1858760E-03 -0.2032875E+04  0.3399995E+02 -0.3345768E+00  0.2968127E+12 Line 10(158): nodal depth, y, M, V, p, EI
  0.9480000E+03  0.1818121E-03 -0.1834898E+04  0.3201444E+02 -0.3272619E+00  0.2968127E+12 Line 10(159): nodal depth, y, M, V, p, EI
  0.9540000E+03  0.1775257E-03 -0.1648702E+04  0.3007401E+02 -0.3195463E+00  0.2968127E+12 Line 10(160): nodal depth, y, M, V, p, EI
  0.9600000E+03  0.1730394E-03 -0.1474010E+04  0.2818096E+02 -0.3114708E+00  0.2968127E+12 Line 10(161): nodal depth, y, M, V, p, EI
  0.9660000E+03  0.1683742E-03 -0.1310531E+04  0.2633733E+02 -0.3030736E+00  0.2968127E+12 Line 10(162): nodal depth, y, M, V, p, EI
  0.9720000E+03  0.1635501E-03 -0.1157962E+04  0.2454494E+02 -0.2943902E+00  0.2968127E+12 Line 10(163): nodal depth, y, M, V, p, EI
  0.9780000E+03  0.1585855E-03 -0.1015991E+04  0.2280540E+02 -0.2854539E+00  0.2968127E+12 Line 10(164): nodal depth, y, M, V, p, EI
  0.9840000E+03  0.1534977E-03 -0.8842972E+03  0.2112015E+02 -0.2762959E+00  0.2968127E+12 Line 10(165): nodal depth, y, M, V, p, EI
  0.9900000E+03  0.1483027E-03 -0.7625496E+03  0.1949043E+02 -0.2669448E+00  0.2968127E+12 Line 10(166): nodal depth, y, M, V, p, EI
  0.9960000E+03  0.1430152E-03 -0.6504120E+03  0.1791732E+02 -0.2574273E+00  0.2968127E+12 Line 10(167): nodal depth, y, M, V, p, EI
  0.1002000E+04  0.1376487E-03 -0.5475418E+03  0.1640173E+02 -0.2477677E+00  0.2968127E+12 Line 10(168): nodal depth, y, M, V, p, EI
  0.1008000E+04  0.1322159E-03 -0.4535912E+03  0.1494446E+02 -0.2379886E+00  0.2968127E+12 Line 10(169): nodal depth, y, M, V, p, EI
  0.1014000E+04  0.1267281E-03 -0.3682083E+03  0.1354616E+02 -0.2281105E+00  0.2968127E+12 Line 10(170): nodal depth, y, M, V, p, EI
  0.1020000E+04  0.1211956E-03 -0.2910373E+03  0.1220738E+02 -0.2181520E+00  0.2968127E+12 Line 10(171): nodal depth, y, M, V, p, EI
  0.1026000E+04  0.1156278E-03 -0.2217197E+03  0.1092853E+02 -0.2081300E+00  0.2968127E+12 Line 10(172): nodal depth, y, M, V, p, EI
  0.1032000E+04  0.1100331E-03 -0.1598949E+03  0.9709962E+01 -0.1980595E+00  0.2968127E+12 Line 10(173): nodal depth, y, M, V, p, EI
  0.1038000E+04  0.1044190E-03 -0.1052002E+03  0.8551921E+01 -0.1879541E+00  0.2968127E+12 Line 10(174): nodal depth, y, M, V, p, EI
  0.1044000E+04  0.9879212E-04 -0.5727184E+02  0.7454581E+01 -0.1778258E+00  0.2968127E+12 Line 10(175): nodal depth, y, M, V, p, EI
  0.1050000E+04  0.9315832E-04 -0.1574522E+02  0.6418049E+01 -0.1676850E+00  0.2968127E+12 Line 10(176): nodal depth, y, M, V, p, EI
  0.1056000E+04  0.8752262E-04  0.1974475E+02  0.5442372E+01 -0.1575407E+00  0.2968127E+12 Line 10(177): nodal depth, y, M, V, p, EI
  0.1062000E+04  0.8188931E-04  0.4956325E+02  0.4527547E+01 -0.1474008E+00  0.2968127E+12 Line 10(178): nodal depth, y, M, V, p, EI
  0.1068000E+04  0.7626201E-04  0.7407532E+02  0.3673530E+01 -0.1372716E+00  0.2968127E+12 Line 10(179): nodal depth, y, M, V, p, EI
  0.1074000E+04  0.7064369E-04  0.9364561E+02  0.2880240E+01 -0.1271586E+00  0.2968127E+12 Line 10(180): nodal depth, y, M, V, p, EI
  0.1080000E+04  0.6503673E-04  0.1086382E+03  0.2147565E+01 -0.1170661E+00  0.2968127E+12 Line 10(181): nodal depth, y, M, V, p, EI
  0.1086000E+04  0.5944295E-04  0.1194164E+03  0.1475375E+01 -0.1069973E+00  0.2968127E+12 Line 10(182): nodal depth, y, M, V, p, EI
  0.1092000E+04  0.5386366E-04  0.1263427E+03  0.8635192E+00 -0.9695458E-01  0.2968127E+12 Line 10(183): nodal depth, y, M, V, p, EI
  0.1098000E+04  0.4829969E-04  0.1297786E+03  0.3118372E+00 -0.8693943E-01  0.2968127E+12 Line 10(184): nodal depth, y, M, V, p, EI
  0.1104000E+04  0.4275145E-04  0.1300847E+03 -0.1798390E+00 -0.7695262E-01  0.2968127E+12 Line 10(185): nodal depth, y, M, V, p, EI
  0.1110000E+04  0.3721900E-04  0.1276206E+03 -0.6116794E+00 -0.6699420E-01  0.2968127E+12 Line 10(186): nodal depth, y, M, V, p, EI
  0.1116000E+04  0.3170202E-04  0.1227446E+03 -0.9838530E+00 -0.5706364E-01  0.2968127E+12 Line 10(187): nodal depth, y, M, V, p, EI
  0.1122000E+04  0.2619994E-04  0.1158143E+03 -0.1296524E+01 -0.4715989E-01  0.2968127E+12 Line 10(188): nodal depth, y, M, V, p, EI
  0.1128000E+04  0.2071190E-04  0.1071863E+03 -0.1549847E+01 -0.3728141E-01  0.2968127E+12 Line 10(189): nodal depth, y, M, V, p, EI
  0.1134000E+04  0.1523686E-04  0.9721615E+02 -0.1743971E+01 -0.2742634E-01  0.2968127E+12 Line 10(190): nodal depth, y, M, V, p, EI
  0.1140000E+04  0.9773606E-05  0.8625865E+02 -0.1879027E+01 -0.1759249E-01  0.2968127E+12 Line 10(191): nodal depth, y, M, V, p, EI
  0.1146000E+04  0.4320819E-05  0.7466782E+02 -0.1955137E+01 -0.7777475E-02  0.2968127E+12 Line 10(192): nodal depth, y, M, V, p, EI
  0.1152000E+04 -0.1122911E-05  0.6279701E+02 -0.1972406E+01  0.2021240E-02  0.2968127E+12 Line 10(193): nodal depth, y, M, V, p, EI
  0.1158000E+04 -0.6559025E-05  0.5099895E+02 -0.1930923E+01  0.1180625E-01  0.2968127E+12 Line 10(194): nodal depth, y, M, V, p, EI
  0.1164000E+04 -0.1198895E-04  0.3962593E+02 -0.1830764E+01  0.2158012E-01  0.2968127E+12 Line 10(195): nodal depth, y, M, V, p, EI
  0.1170000E+04 -0.1741408E-04  0.2902978E+02 -0.1671988E+01  0.3134534E-01  0.2968127E+12 Line 10(196): nodal depth, y, M, V, p, EI
  0.1176000E+04 -0.2283568E-04  0.1956207E+02 -0.1454639E+01  0.4110422E-01  0.2968127E+12 Line 10(197): nodal depth, y, M, V, p, EI
  0.1182000E+04 -0.2825491E-04  0.1157411E+02 -0.1178750E+01  0.5085883E-01  0.2968127E+12 Line 10(198): nodal depth, y, M, V, p, EI
  0.1188000E+04 -0.3367273E-04  0.5417072E+01 -0.8443408E+00  0.6061091E-01  0.2968127E+12 Line 10(199): nodal depth, y, M, V, p, EI
  0.1194000E+04 -0.3908990E-04  0.1442023E+01 -0.4514227E+00  0.7036182E-01  0.2968127E+12 Line 10(200): nodal depth, y, M, V, p, EI
  0.1200000E+04 -0.4450689E-04  0.0000000E+00  0.0000000E+00  0.8011240E-01  0.2968127E+12 Line 10(201): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.3467866E-01 -0.8010050E+06  0.1000000E+05 -0.6242158E+02  0.2968127E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.3463008E-01 -0.7421285E+06  0.9625733E+04 -0.6233414E+02  0.2968127E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.3449149E-01 -0.6854962E+06  0.9252476E+04 -0.6208469E+02  0.2968127E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.3426976E-01 -0.6310988E+06  0.8881166E+04 -0.6168557E+02  0.2968127E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.3397148E-01 -0.5789222E+06  0.8512663E+04 -0.6114867E+02  0.2968127E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.3360299E-01 -0.5289469E+06  0.8147761E+04 -0.6048539E+02  0.2968127E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.3317034E-01 -0.4811490E+06  0.7787185E+04 -0.5970662E+02  0.2968127E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.3267934E-01 -0.4355007E+06  0.7431596E+04 -0.5882281E+02  0.2968127E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.3213551E-01 -0.3919699E+06  0.7081596E+04 -0.5784392E+02  0.2968127E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.3154414E-01 -0.3505215E+06  0.6737726E+04 -0.5677946E+02  0.2968127E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.3091026E-01 -0.3111172E+06  0.6400472E+04 -0.5563847E+02  0.2968127E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.3023864E-01 -0.2737158E+06  0.6070268E+04 -0.5442955E+02  0.2968127E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.2953382E-01 -0.2382740E+06  0.5747497E+04 -0.5316088E+02  0.2968127E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.2880011E-01 -0.2047459E+06  0.5432494E+04 -0.5184019E+02  0.2968127E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.2804156E-01 -0.1730840E+06  0.5125549E+04 -0.5047480E+02  0.2968127E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.2726201E-01 -0.1432393E+06  0.4826909E+04 -0.4907163E+02  0.2968127E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.2646510E-01 -0.1151611E+06  0.4536783E+04 -0.4763718E+02  0.2968127E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.2565421E-01 -0.8879789E+05  0.4255339E+04 -0.4617759E+02  0.2968127E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.2483256E-01 -0.6409705E+05  0.3982710E+04 -0.4469861E+02  0.2968127E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.2400313E-01 -0.4100537E+05  0.3718997E+04 -0.4320564E+02  0.2968127E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.2316873E-01 -0.1946909E+05  0.3464269E+04 -0.4170371E+02  0.2968127E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.2233197E-01  0.5658636E+03  0.3218566E+04 -0.4019754E+02  0.2968127E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.2149527E-01  0.1915370E+05  0.2981898E+04 -0.3869149E+02  0.2968127E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.2066090E-01  0.3634865E+05  0.2754255E+04 -0.3718962E+02  0.2968127E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.1983094E-01  0.5220476E+05  0.2535599E+04 -0.3569569E+02  0.2968127E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.1900731E-01  0.6677584E+05  0.2325873E+04 -0.3421315E+02  0.2968127E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.1819177E-01  0.8011523E+05  0.2124998E+04 -0.3274519E+02  0.2968127E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.1738596E-01  0.9227581E+05  0.1932878E+04 -0.3129473E+02  0.2968127E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.1659134E-01  0.1033098E+06  0.1749400E+04 -0.2986441E+02  0.2968127E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03  0.1580924E-01  0.1132686E+06  0.1574437E+04 -0.2845664E+02  0.2968127E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.1504089E-01  0.1222030E+06  0.1407847E+04 -0.2707360E+02  0.2968127E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03  0.1428736E-01  0.1301628E+06  0.1249474E+04 -0.2571724E+02  0.2968127E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03  0.1354961E-01  0.1371967E+06  0.1099154E+04 -0.2438930E+02  0.2968127E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03  0.1282851E-01  0.1433526E+06  0.9567126E+03 -0.2309131E+02  0.2968127E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03  0.1212479E-01  0.1486773E+06  0.8219648E+03 -0.2182462E+02  0.2968127E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03  0.1143911E-01  0.1532162E+06  0.6947197E+03 -0.2059039E+02  0.2968127E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03  0.1077200E-01  0.1570139E+06  0.5747797E+03 -0.1938961E+02  0.2968127E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03  0.1012395E-01  0.1601136E+06  0.4619416E+03 -0.1822310E+02  0.2968127E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03  0.9495309E-02  0.1625572E+06  0.3559976E+03 -0.1709156E+02  0.2968127E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03  0.8886387E-02  0.1643855E+06  0.2567365E+03 -0.1599550E+02  0.2968127E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03  0.8297404E-02  0.1656380E+06  0.1639440E+03 -0.1493533E+02  0.2968127E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03  0.7728511E-02  0.1663529E+06  0.7740407E+02 -0.1391132E+02  0.2968127E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03  0.7179795E-02  0.1665669E+06 -0.3100780E+01 -0.1292363E+02  0.2968127E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03  0.6651281E-02  0.1663157E+06 -0.7778859E+02 -0.1197231E+02  0.2968127E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03  0.6142939E-02  0.1656334E+06 -0.1468774E+03 -0.1105729E+02  0.2968127E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03  0.5654687E-02  0.1645531E+06 -0.2105846E+03 -0.1017844E+02  0.2968127E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03  0.5186394E-02  0.1631064E+06 -0.2691264E+03 -0.9335508E+01  0.2968127E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03  0.4737883E-02  0.1613236E+06 -0.3227175E+03 -0.8528189E+01  0.2968127E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03  0.4308939E-02  0.1592338E+06 -0.3715703E+03 -0.7756090E+01  0.2968127E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03  0.3899308E-02  0.1568648E+06 -0.4158949E+03 -0.7018754E+01  0.2968127E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03  0.3508703E-02  0.1542431E+06 -0.4558981E+03 -0.6315666E+01  0.2968127E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03  0.3136806E-02  0.1513940E+06 -0.4917839E+03 -0.5646251E+01  0.2968127E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03  0.2783272E-02  0.1483416E+06 -0.5237523E+03 -0.5009889E+01  0.2968127E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03  0.2447729E-02  0.1451090E+06 -0.5519997E+03 -0.4405913E+01  0.2968127E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03  0.2129787E-02  0.1417177E+06 -0.5767183E+03 -0.3833617E+01  0.2968127E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03  0.1829033E-02  0.1381883E+06 -0.5980959E+03 -0.3292260E+01  0.2968127E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03  0.1545041E-02  0.1345405E+06 -0.6163159E+03 -0.2781073E+01  0.2968127E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03  0.1277366E-02  0.1307925E+06 -0.6315569E+03 -0.2299258E+01  0.2968127E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03  0.1025555E-02  0.1269618E+06 -0.6439927E+03 -0.1845999E+01  0.2968127E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03  0.7891428E-03  0.1230646E+06 -0.6537920E+03 -0.1420457E+01  0.2968127E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03  0.5676571E-03  0.1191163E+06 -0.6611188E+03 -0.1021783E+01  0.2968127E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03  0.3606189E-03  0.1151312E+06 -0.6661315E+03 -0.6491140E+00  0.2968127E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03  0.1675448E-03  0.1111227E+06 -0.6689835E+03 -0.3015806E+00  0.2968127E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.1205139E-04  0.1071034E+06 -0.6698232E+03  0.2169251E-01  0.2968127E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03 -0.1786572E-03  0.1030849E+06 -0.6687934E+03  0.3215829E+00  0.2968127E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03 -0.3327599E-03  0.9907789E+05 -0.6660317E+03  0.5989678E+00  0.2968127E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.4748456E-03  0.9509248E+05 -0.6616707E+03  0.8547221E+00  0.2968127E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03 -0.6053977E-03  0.9113784E+05 -0.6558373E+03  0.1089716E+01  0.2968127E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03 -0.7248958E-03  0.8722243E+05 -0.6486538E+03  0.1304812E+01  0.2968127E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03 -0.8338148E-03  0.8335399E+05 -0.6402367E+03  0.1500867E+01  0.2968127E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03 -0.9326239E-03  0.7953959E+05 -0.6306980E+03  0.1678723E+01  0.2968127E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03 -0.1021786E-02  0.7578562E+05 -0.6201441E+03  0.1839214E+01  0.2968127E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03 -0.1101756E-02  0.7209786E+05 -0.6086770E+03  0.1983160E+01  0.2968127E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03 -0.1172981E-02  0.6848149E+05 -0.5963934E+03  0.2111366E+01  0.2968127E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03 -0.1235900E-02  0.6494114E+05 -0.5833855E+03  0.2224620E+01  0.2968127E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03 -0.1290943E-02  0.6148087E+05 -0.5697405E+03  0.2323697E+01  0.2968127E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03 -0.1338529E-02  0.5810425E+05 -0.5555414E+03  0.2409351E+01  0.2968127E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03 -0.1379067E-02  0.5481437E+05 -0.5408664E+03  0.2482320E+01  0.2968127E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03 -0.1412957E-02  0.5161385E+05 -0.5257894E+03  0.2543322E+01  0.2968127E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03 -0.1440587E-02  0.4850490E+05 -0.5103803E+03  0.2593056E+01  0.2968127E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03 -0.1462333E-02  0.4548929E+05 -0.4947045E+03  0.2632200E+01  0.2968127E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03 -0.1478563E-02  0.4256844E+05 -0.4788237E+03  0.2661413E+01  0.2968127E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03 -0.1489629E-02  0.3974341E+05 -0.4627955E+03  0.2681332E+01  0.2968127E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03 -0.1495875E-02  0.3701490E+05 -0.4466737E+03  0.2692575E+01  0.2968127E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03 -0.1497631E-02  0.3438332E+05 -0.4305088E+03  0.2695736E+01  0.2968127E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03 -0.1495217E-02  0.3184879E+05 -0.4143474E+03  0.2691391E+01  0.2968127E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03 -0.1488941E-02  0.2941115E+05 -0.3982330E+03  0.2680093E+01  0.2968127E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03 -0.1479096E-02  0.2707000E+05 -0.3822056E+03  0.2662374E+01  0.2968127E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03 -0.1465969E-02  0.2482469E+05 -0.3663022E+03  0.2638744E+01  0.2968127E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03 -0.1449831E-02  0.2267437E+05 -0.3505569E+03  0.2609696E+01  0.2968127E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03 -0.1430942E-02  0.2061800E+05 -0.3350007E+03  0.2575696E+01  0.2968127E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03 -0.1409553E-02  0.1865436E+05 -0.3196620E+03  0.2537196E+01  0.2968127E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03 -0.1385902E-02  0.1678206E+05 -0.3045666E+03  0.2494623E+01  0.2968127E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03 -0.1360214E-02  0.1499956E+05 -0.2897376E+03  0.2448386E+01  0.2968127E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03 -0.1332708E-02  0.1330521E+05 -0.2751958E+03  0.2398874E+01  0.2968127E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03 -0.1303588E-02  0.1169721E+05 -0.2609598E+03  0.2346458E+01  0.2968127E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03 -0.1273049E-02  0.1017369E+05 -0.2470459E+03  0.2291488E+01  0.2968127E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03 -0.1241276E-02  0.8732661E+04 -0.2334686E+03  0.2234296E+01  0.2968127E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03 -0.1208444E-02  0.7372067E+04 -0.2202401E+03  0.2175199E+01  0.2968127E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03 -0.1174717E-02  0.6089780E+04 -0.2073710E+03  0.2114491E+01  0.2968127E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03 -0.1140252E-02  0.4883615E+04 -0.1948702E+03  0.2052454E+01  0.2968127E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03 -0.1105195E-02  0.3751338E+04 -0.1827448E+03  0.1989352E+01  0.2968127E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03 -0.1069683E-02  0.2690677E+04 -0.1710004E+03  0.1925430E+01  0.2968127E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03 -0.1033845E-02  0.1699332E+04 -0.1596414E+03  0.1860920E+01  0.2968127E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03 -0.9977999E-03  0.7749804E+03 -0.1486705E+03  0.1796040E+01  0.2968127E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03 -0.9616612E-03 -0.8471394E+02 -0.1380894E+03  0.1730990E+01  0.2968127E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03 -0.9255329E-03 -0.8820927E+03 -0.1278986E+03  0.1665959E+01  0.2968127E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03 -0.8895115E-03 -0.1619497E+04 -0.1180973E+03  0.1601121E+01  0.2968127E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.8536865E-03 -0.2299261E+04 -0.1086841E+03  0.1536636E+01  0.2968127E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.8181404E-03 -0.2923706E+04 -0.9965620E+02  0.1472653E+01  0.2968127E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.7829489E-03 -0.3495135E+04 -0.9101032E+02  0.1409308E+01  0.2968127E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.7481814E-03 -0.4015829E+04 -0.8274221E+02  0.1346726E+01  0.2968127E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.7139009E-03 -0.4488042E+04 -0.7484697E+02  0.1285022E+01  0.2968127E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.6801648E-03 -0.4913993E+04 -0.6731902E+02  0.1224297E+01  0.2968127E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.6470246E-03 -0.5295870E+04 -0.6015219E+02  0.1164644E+01  0.2968127E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.6145268E-03 -0.5635819E+04 -0.5333982E+02  0.1106148E+01  0.2968127E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03 -0.5827126E-03 -0.5935948E+04 -0.4687472E+02  0.1048883E+01  0.2968127E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03 -0.5516183E-03 -0.6198316E+04 -0.4074933E+02  0.9929130E+00  0.2968127E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03 -0.5212759E-03 -0.6424940E+04 -0.3495571E+02  0.9382965E+00  0.2968127E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03 -0.4917126E-03 -0.6617785E+04 -0.2948557E+02  0.8850828E+00  0.2968127E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03 -0.4629521E-03 -0.6778766E+04 -0.2433038E+02  0.8333138E+00  0.2968127E+12 Line 10(121): nodal depth, y, M, V, p, EI
  0.7260000E+03 -0.4350137E-03 -0.6909749E+04 -0.1948136E+02  0.7830247E+00  0.2968127E+12 Line 10(122): nodal depth, y, M, V, p, EI
  0.7320000E+03 -0.4079134E-03 -0.7012543E+04 -0.1492956E+02  0.7342442E+00  0.2968127E+12 Line 10(123): nodal depth, y, M, V, p, EI
  0.7380000E+03 -0.3816637E-03 -0.7088904E+04 -0.1066584E+02  0.6869947E+00  0.2968127E+12 Line 10(124): nodal depth, y, M, V, p, EI
  0.7440000E+03 -0.3562738E-03 -0.7140533E+04 -0.6680978E+01  0.6412928E+00  0.2968127E+12 Line 10(125): nodal depth, y, M, V, p, EI
  0.7500000E+03 -0.3317499E-03 -0.7169076E+04 -0.2965650E+01  0.5971498E+00  0.2968127E+12 Line 10(126): nodal depth, y, M, V, p, EI
  0.7560000E+03 -0.3080955E-03 -0.7176121E+04  0.4895150E+00  0.5545719E+00  0.2968127E+12 Line 10(127): nodal depth, y, M, V, p, EI
  0.7620000E+03 -0.2853116E-03 -0.7163201E+04  0.3693913E+01  0.5135608E+00  0.2968127E+12 Line 10(128): nodal depth, y, M, V, p, EI
  0.7680000E+03 -0.2633964E-03 -0.7131794E+04  0.6656936E+01  0.4741135E+00  0.2968127E+12 Line 10(129): nodal depth, y, M, V, p, EI
  0.7740000E+03 -0.2423462E-03 -0.7083318E+04  0.9387946E+01  0.4362232E+00  0.2968127E+12 Line 10(130): nodal depth, y, M, V, p, EI
  0.7800000E+03 -0.2221552E-03 -0.7019138E+04  0.1189625E+02  0.3998794E+00  0.2968127E+12 Line 10(131): nodal depth, y, M, V, p, EI
  0.7860000E+03 -0.2028155E-03 -0.6940563E+04  0.1419110E+02  0.3650680E+00  0.2968127E+12 Line 10(132): nodal depth, y, M, V, p, EI
  0.7920000E+03 -0.1843177E-03 -0.6848845E+04  0.1628162E+02  0.3317718E+00  0.2968127E+12 Line 10(133): nodal depth, y, M, V, p, EI
  0.7980000E+03 -0.1666505E-03 -0.6745184E+04  0.1817684E+02  0.2999709E+00  0.2968127E+12 Line 10(134): nodal depth, y, M, V, p, EI
  0.8040000E+03 -0.1498014E-03 -0.6630723E+04  0.1988568E+02  0.2696426E+00  0.2968127E+12 Line 10(135): nodal depth, y, M, V, p, EI
  0.8100000E+03 -0.1337566E-03 -0.6506555E+04  0.2141690E+02  0.2407619E+00  0.2968127E+12 Line 10(136): nodal depth, y, M, V, p, EI
  0.8160000E+03 -0.1185009E-03 -0.6373720E+04  0.2277909E+02  0.2133017E+00  0.2968127E+12 Line 10(137): nodal depth, y, M, V, p, EI
  0.8220000E+03 -0.1040183E-03 -0.6233206E+04  0.2398069E+02  0.1872330E+00  0.2968127E+12 Line 10(138): nodal depth, y, M, V, p, EI
  0.8280000E+03 -0.9029172E-04 -0.6085952E+04  0.2502997E+02  0.1625251E+00  0.2968127E+12 Line 10(139): nodal depth, y, M, V, p, EI
  0.8340000E+03 -0.7730329E-04 -0.5932847E+04  0.2593498E+02  0.1391459E+00  0.2968127E+12 Line 10(140): nodal depth, y, M, V, p, EI
  0.8400000E+03 -0.6503444E-04 -0.5774732E+04  0.2670360E+02  0.1170620E+00  0.2968127E+12 Line 10(141): nodal depth, y, M, V, p, EI
  0.8460000E+03 -0.5346601E-04 -0.5612404E+04  0.2734351E+02  0.9623881E-01  0.2968127E+12 Line 10(142): nodal depth, y, M, V, p, EI
  0.8520000E+03 -0.4257829E-04 -0.5446610E+04  0.2786214E+02  0.7664093E-01  0.2968127E+12 Line 10(143): nodal depth, y, M, V, p, EI
  0.8580000E+03 -0.3235119E-04 -0.5278058E+04  0.2826676E+02  0.5823214E-01  0.2968127E+12 Line 10(144): nodal depth, y, M, V, p, EI
  0.8640000E+03 -0.2276425E-04 -0.5107409E+04  0.2856439E+02  0.4097566E-01  0.2968127E+12 Line 10(145): nodal depth, y, M, V, p, EI
  0.8700000E+03 -0.1379679E-04 -0.4935285E+04  0.2876182E+02  0.2483422E-01  0.2968127E+12 Line 10(146): nodal depth, y, M, V, p, EI
  0.8760000E+03 -0.5427917E-05 -0.4762267E+04  0.2886563E+02  0.9770251E-02  0.2968127E+12 Line 10(147): nodal depth, y, M, V, p, EI
  0.8820000E+03  0.2363345E-05 -0.4588898E+04  0.2888218E+02 -0.4254021E-02  0.2968127E+12 Line 10(148): nodal depth, y, M, V, p, EI
  0.8880000E+03  0.9598026E-05 -0.4415681E+04  0.2881759E+02 -0.1727645E-01  0.2968127E+12 Line 10(149): nodal depth, y, M, V, p, EI
  0.8940000E+03  0.1629714E-04 -0.4243087E+04  0.2867775E+02 -0.2933484E-01  0.2968127E+12 Line 10(150): nodal depth, y, M, V, p, EI
  0.9000000E+03  0.2248161E-04 -0.4071548E+04  0.2846835E+02 -0.4046689E-01  0.2968127E+12 Line 10(151): nodal depth, y, M, V, p, EI
  0.9060000E+03  0.2817224E-04 -0.3901466E+04  0.2819482E+02 -0.5071004E-01  0.2968127E+12 Line 10(152): nodal depth, y, M, V, p, EI
  0.9120000E+03  0.3338968E-04 -0.3733210E+04  0.2786238E+02 -0.6010142E-01  0.2968127E+12 Line 10(153): nodal depth, y, M, V, p, EI
  0.9180000E+03  0.3815432E-04 -0.3567118E+04  0.2747605E+02 -0.6867777E-01  0.2968127E+12 Line 10(154): nodal depth, y, M, V, p, EI
  0.9240000E+03  0.4248631E-04 -0.3403498E+04  0.2704059E+02 -0.7647535E-01  0.2968127E+12 Line 10(155): nodal depth, y, M, V, p, EI
  0.9300000E+03  0.4640549E-04 -0.3242631E+04  0.2656057E+02 -0.8352988E-01  0.2968127E+12 Line 10(156): nodal depth, y, M, V, p, EI
  0.9360000E+03  0.4993138E-04 -0.3084771E+04  0.2604035E+02 -0.8987648E-01  0.2968127E+12 Line 10(157): nodal depth, y, M, V, p, EI
  0.9420000E+03  0.5308312E-04 -0.2930146E+04  0.2548407E+02 -0.9554961E-01  0.2968127E+12 Line 10(158): nodal depth, y, M, V, p, EI
  0.9480000E+03  0.5587947E-04 -0.2778962E+04  0.2489568E+02 -0.1005830E+00  0.2968127E+12 Line 10(159): nodal depth, y, M, V, p, EI
  0.9540000E+03  0.5833876E-04 -0.2631398E+04  0.2427890E+02 -0.1050098E+00  0.2968127E+12 Line 10(160): nodal depth, y, M, V, p, EI
  0.9600000E+03  0.6047889E-04 -0.2487615E+04  0.2363728E+02 -0.1088620E+00  0.2968127E+12 Line 10(161): nodal depth, y, M, V, p, EI
  0.9660000E+03  0.6231730E-04 -0.2347751E+04  0.2297418E+02 -0.1121711E+00  0.2968127E+12 Line 10(162): nodal depth, y, M, V, p, EI
  0.9720000E+03  0.6387096E-04 -0.2211925E+04  0.2229277E+02 -0.1149677E+00  0.2968127E+12 Line 10(163): nodal depth, y, M, V, p, EI
  0.9780000E+03  0.6515633E-04 -0.2080238E+04  0.2159602E+02 -0.1172814E+00  0.2968127E+12 Line 10(164): nodal depth, y, M, V, p, EI
  0.9840000E+03  0.6618940E-04 -0.1952773E+04  0.2088675E+02 -0.1191409E+00  0.2968127E+12 Line 10(165): nodal depth, y, M, V, p, EI
  0.9900000E+03  0.6698562E-04 -0.1829597E+04  0.2016761E+02 -0.1205741E+00  0.2968127E+12 Line 10(166): nodal depth, y, M, V, p, EI
  0.9960000E+03  0.6755993E-04 -0.1710761E+04  0.1944106E+02 -0.1216079E+00  0.2968127E+12 Line 10(167): nodal depth, y, M, V, p, EI
  0.1002000E+04  0.6792674E-04 -0.1596304E+04  0.1870943E+02 -0.1222681E+00  0.2968127E+12 Line 10(168): nodal depth, y, M, V, p, EI
  0.1008000E+04  0.6809994E-04 -0.1486248E+04  0.1797489E+02 -0.1225799E+00  0.2968127E+12 Line 10(169): nodal depth, y, M, V, p, EI
  0.1014000E+04  0.6809287E-04 -0.1380605E+04  0.1723945E+02 -0.1225672E+00  0.2968127E+12 Line 10(170): nodal depth, y, M, V, p, EI
  0.1020000E+04  0.6791835E-04 -0.1279375E+04  0.1650499E+02 -0.1222530E+00  0.2968127E+12 Line 10(171): nodal depth, y, M, V, p, EI
  0.1026000E+04  0.6758866E-04 -0.1182546E+04  0.1577325E+02 -0.1216596E+00  0.2968127E+12 Line 10(172): nodal depth, y, M, V, p, EI
  0.1032000E+04  0.6711554E-04 -0.1090096E+04  0.1504585E+02 -0.1208080E+00  0.2968127E+12 Line 10(173): nodal depth, y, M, V, p, EI
  0.1038000E+04  0.6651020E-04 -0.1001995E+04  0.1432427E+02 -0.1197184E+00  0.2968127E+12 Line 10(174): nodal depth, y, M, V, p, EI
  0.1044000E+04  0.6578334E-04 -0.9182047E+03  0.1360988E+02 -0.1184100E+00  0.2968127E+12 Line 10(175): nodal depth, y, M, V, p, EI
  0.1050000E+04  0.6494510E-04 -0.8386768E+03  0.1290395E+02 -0.1169012E+00  0.2968127E+12 Line 10(176): nodal depth, y, M, V, p, EI
  0.1056000E+04  0.6400514E-04 -0.7633574E+03  0.1220762E+02 -0.1152093E+00  0.2968127E+12 Line 10(177): nodal depth, y, M, V, p, EI
  0.1062000E+04  0.6297260E-04 -0.6921854E+03  0.1152194E+02 -0.1133507E+00  0.2968127E+12 Line 10(178): nodal depth, y, M, V, p, EI
  0.1068000E+04  0.6185610E-04 -0.6250941E+03  0.1084786E+02 -0.1113410E+00  0.2968127E+12 Line 10(179): nodal depth, y, M, V, p, EI
  0.1074000E+04  0.6066379E-04 -0.5620111E+03  0.1018625E+02 -0.1091948E+00  0.2968127E+12 Line 10(180): nodal depth, y, M, V, p, EI
  0.1080000E+04  0.5940330E-04 -0.5028591E+03  0.9537893E+01 -0.1069259E+00  0.2968127E+12 Line 10(181): nodal depth, y, M, V, p, EI
  0.1086000E+04  0.5808183E-04 -0.4475564E+03  0.8903473E+01 -0.1045473E+00  0.2968127E+12 Line 10(182): nodal depth, y, M, V, p, EI
  0.1092000E+04  0.5670608E-04 -0.3960174E+03  0.8283618E+01 -0.1020709E+00  0.2968127E+12 Line 10(183): nodal depth, y, M, V, p, EI
  0.1098000E+04  0.5528229E-04 -0.3481530E+03  0.7678881E+01 -0.9950812E-01  0.2968127E+12 Line 10(184): nodal depth, y, M, V, p, EI
  0.1104000E+04  0.5381628E-04 -0.3038708E+03  0.7089749E+01 -0.9686930E-01  0.2968127E+12 Line 10(185): nodal depth, y, M, V, p, EI
  0.1110000E+04  0.5231340E-04 -0.2630760E+03  0.6516648E+01 -0.9416413E-01  0.2968127E+12 Line 10(186): nodal depth, y, M, V, p, EI
  0.1116000E+04  0.5077863E-04 -0.2256710E+03  0.5959951E+01 -0.9140153E-01  0.2968127E+12 Line 10(187): nodal depth, y, M, V, p, EI
  0.1122000E+04  0.4921648E-04 -0.1915566E+03  0.5419978E+01 -0.8858966E-01  0.2968127E+12 Line 10(188): nodal depth, y, M, V, p, EI
  0.1128000E+04  0.4763109E-04 -0.1606313E+03  0.4897001E+01 -0.8573596E-01  0.2968127E+12 Line 10(189): nodal depth, y, M, V, p, EI
  0.1134000E+04  0.4602622E-04 -0.1327925E+03  0.4391251E+01 -0.8284720E-01  0.2968127E+12 Line 10(190): nodal depth, y, M, V, p, EI
  0.1140000E+04  0.4440525E-04 -0.1079363E+03  0.3902922E+01 -0.7992945E-01  0.2968127E+12 Line 10(191): nodal depth, y, M, V, p, EI
  0.1146000E+04  0.4277119E-04 -0.8595749E+02  0.3432169E+01 -0.7698814E-01  0.2968127E+12 Line 10(192): nodal depth, y, M, V, p, EI
  0.1152000E+04  0.4112670E-04 -0.6675026E+02  0.2979120E+01 -0.7402806E-01  0.2968127E+12 Line 10(193): nodal depth, y, M, V, p, EI
  0.1158000E+04  0.3947411E-04 -0.5020805E+02  0.2543876E+01 -0.7105340E-01  0.2968127E+12 Line 10(194): nodal depth, y, M, V, p, EI
  0.1164000E+04  0.3781544E-04 -0.3622375E+02  0.2126512E+01 -0.6806778E-01  0.2968127E+12 Line 10(195): nodal depth, y, M, V, p, EI
  0.1170000E+04  0.3615237E-04 -0.2468990E+02  0.1727086E+01 -0.6507426E-01  0.2968127E+12 Line 10(196): nodal depth, y, M, V, p, EI
  0.1176000E+04  0.3448630E-04 -0.1549872E+02  0.1345637E+01 -0.6207535E-01  0.2968127E+12 Line 10(197): nodal depth, y, M, V, p, EI
  0.1182000E+04  0.3281836E-04 -0.8542253E+01  0.9821921E+00 -0.5907305E-01  0.2968127E+12 Line 10(198): nodal depth, y, M, V, p, EI
  0.1188000E+04  0.3114938E-04 -0.3712415E+01  0.6367663E+00 -0.5606888E-01  0.2968127E+12 Line 10(199): nodal depth, y, M, V, p, EI
  0.1194000E+04  0.2947995E-04 -0.9010573E+00  0.3093679E+00 -0.5306391E-01  0.2968127E+12 Line 10(200): nodal depth, y, M, V, p, EI
  0.1200000E+04  0.2781041E-04  0.0000000E+00  0.0000000E+00 -0.5005874E-01  0.2968127E+12 Line 10(201): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.1000000E+00  0.0000000E+00  0.1442818E+05 -0.1800000E+03  0.2968127E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.9625733E-01  0.8332909E+05  0.1336839E+05 -0.1732632E+03  0.2968127E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.9252476E-01  0.1604207E+06  0.1234897E+05 -0.1665446E+03  0.2968127E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.8881165E-01  0.2315167E+06  0.1136975E+05 -0.1598610E+03  0.2968127E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.8512662E-01  0.2968577E+06  0.1043049E+05 -0.1532279E+03  0.2968127E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.8147760E-01  0.3566826E+06  0.9530823E+04 -0.1466597E+03  0.2968127E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.7787183E-01  0.4112276E+06  0.8670336E+04 -0.1401693E+03  0.2968127E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.7431595E-01  0.4607266E+06  0.7848522E+04 -0.1337687E+03  0.2968127E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.7081595E-01  0.5054099E+06  0.7064810E+04 -0.1274687E+03  0.2968127E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.6737724E-01  0.5455043E+06  0.6318567E+04 -0.1212790E+03  0.2968127E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.6400470E-01  0.5812327E+06  0.5609104E+04 -0.1152085E+03  0.2968127E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.6070266E-01  0.6128136E+06  0.4935685E+04 -0.1092648E+03  0.2968127E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.5747494E-01  0.6404609E+06  0.4297526E+04 -0.1034549E+03  0.2968127E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.5432491E-01  0.6643839E+06  0.3693806E+04 -0.9778483E+02  0.2968127E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.5125545E-01  0.6847866E+06  0.3123672E+04 -0.9225982E+02  0.2968127E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.4826906E-01  0.7018679E+06  0.2586240E+04 -0.8688430E+02  0.2968127E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.4536779E-01  0.7158215E+06  0.2080601E+04 -0.8166202E+02  0.2968127E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.4255334E-01  0.7268352E+06  0.1605827E+04 -0.7659602E+02  0.2968127E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.3982705E-01  0.7350914E+06  0.1160973E+04 -0.7168870E+02  0.2968127E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.3718992E-01  0.7407668E+06  0.7450812E+03 -0.6694186E+02  0.2968127E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.3464264E-01  0.7440324E+06  0.3571853E+03 -0.6235675E+02  0.2968127E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.3218559E-01  0.7450530E+06 -0.3687100E+01 -0.5793407E+02  0.2968127E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.2981892E-01  0.7439881E+06 -0.3385115E+03 -0.5367405E+02  0.2968127E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.2754248E-01  0.7409909E+06 -0.6482630E+03 -0.4957646E+02  0.2968127E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.2535591E-01  0.7362090E+06 -0.9339143E+03 -0.4564065E+02  0.2968127E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.2325864E-01  0.7297839E+06 -0.1196433E+04 -0.4186556E+02  0.2968127E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.2124989E-01  0.7218518E+06 -0.1436779E+04 -0.3824980E+02  0.2968127E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.1932868E-01  0.7125426E+06 -0.1655903E+04 -0.3479163E+02  0.2968127E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.1749390E-01  0.7019809E+06 -0.1854745E+04 -0.3148902E+02  0.2968127E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03  0.1574426E-01  0.6902856E+06 -0.2034231E+04 -0.2833967E+02  0.2968127E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.1407835E-01  0.6775701E+06 -0.2195273E+04 -0.2534103E+02  0.2968127E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03  0.1249462E-01  0.6639424E+06 -0.2338767E+04 -0.2249031E+02  0.2968127E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03  0.1099141E-01  0.6495049E+06 -0.2465592E+04 -0.1978454E+02  0.2968127E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03  0.9566984E-02  0.6343553E+06 -0.2576607E+04 -0.1722057E+02  0.2968127E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03  0.8219497E-02  0.6185856E+06 -0.2672654E+04 -0.1479509E+02  0.2968127E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03  0.6947037E-02  0.6022834E+06 -0.2754554E+04 -0.1250467E+02  0.2968127E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03  0.5747628E-02  0.5855310E+06 -0.2823105E+04 -0.1034573E+02  0.2968127E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03  0.4619237E-02  0.5684062E+06 -0.2879086E+04 -0.8314626E+01  0.2968127E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03  0.3559787E-02  0.5509820E+06 -0.2923253E+04 -0.6407616E+01  0.2968127E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03  0.2567165E-02  0.5333271E+06 -0.2956338E+04 -0.4620896E+01  0.2968127E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03  0.1639229E-02  0.5155059E+06 -0.2979053E+04 -0.2950612E+01  0.2968127E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03  0.7738186E-03  0.4975785E+06 -0.2992083E+04 -0.1392873E+01  0.2968127E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.3124134E-04  0.4796009E+06 -0.2996093E+04  0.5623441E-01  0.2968127E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.7781311E-03  0.4616254E+06 -0.2991722E+04  0.1400636E+01  0.2968127E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.1469031E-02  0.4437003E+06 -0.2979588E+04  0.2644256E+01  0.2968127E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.2106115E-02  0.4258703E+06 -0.2960282E+04  0.3791007E+01  0.2968127E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.2691546E-02  0.4081769E+06 -0.2934375E+04  0.4844783E+01  0.2968127E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.3227470E-02  0.3906578E+06 -0.2902412E+04  0.5809445E+01  0.2968127E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.3716011E-02  0.3733479E+06 -0.2864917E+04  0.6688820E+01  0.2968127E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.4159269E-02  0.3562788E+06 -0.2822391E+04  0.7486685E+01  0.2968127E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.4559315E-02  0.3394792E+06 -0.2775310E+04  0.8206768E+01  0.2968127E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.4918186E-02  0.3229751E+06 -0.2724132E+04  0.8852735E+01  0.2968127E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.5237884E-02  0.3067897E+06 -0.2669289E+04  0.9428191E+01  0.2968127E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.5520371E-02  0.2909436E+06 -0.2611194E+04  0.9936669E+01  0.2968127E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.5767571E-02  0.2754553E+06 -0.2550239E+04  0.1038163E+02  0.2968127E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.5981361E-02  0.2603408E+06 -0.2486795E+04  0.1076645E+02  0.2968127E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.6163574E-02  0.2456138E+06 -0.2421213E+04  0.1109443E+02  0.2968127E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.6315998E-02  0.2312862E+06 -0.2353823E+04  0.1136880E+02  0.2968127E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.6440369E-02  0.2173679E+06 -0.2284939E+04  0.1159266E+02  0.2968127E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.6538375E-02  0.2038669E+06 -0.2214853E+04  0.1176908E+02  0.2968127E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.6611655E-02  0.1907897E+06 -0.2143843E+04  0.1190098E+02  0.2968127E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.6661794E-02  0.1781408E+06 -0.2072167E+04  0.1199123E+02  0.2968127E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.6690327E-02  0.1659237E+06 -0.2000065E+04  0.1204259E+02  0.2968127E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.6698735E-02  0.1541400E+06 -0.1927764E+04  0.1205772E+02  0.2968127E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03 -0.6688448E-02  0.1427905E+06 -0.1855473E+04  0.1203921E+02  0.2968127E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03 -0.6660842E-02  0.1318744E+06 -0.1783387E+04  0.1198952E+02  0.2968127E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.6617241E-02  0.1213899E+06 -0.1711685E+04  0.1191103E+02  0.2968127E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03 -0.6558917E-02  0.1113341E+06 -0.1640534E+04  0.1180605E+02  0.2968127E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03 -0.6487089E-02  0.1017034E+06 -0.1570086E+04  0.1167676E+02  0.2968127E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03 -0.6402926E-02  0.9249311E+05 -0.1500480E+04  0.1152527E+02  0.2968127E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03 -0.6307545E-02  0.8369769E+05 -0.1431843E+04  0.1135358E+02  0.2968127E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03 -0.6202011E-02  0.7531100E+05 -0.1364292E+04  0.1116362E+02  0.2968127E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03 -0.6087344E-02  0.6732619E+05 -0.1297929E+04  0.1095722E+02  0.2968127E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03 -0.5964510E-02  0.5973585E+05 -0.1232849E+04  0.1073612E+02  0.2968127E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03 -0.5834432E-02  0.5253200E+05 -0.1169135E+04  0.1050198E+02  0.2968127E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03 -0.5697982E-02  0.4570623E+05 -0.1106860E+04  0.1025637E+02  0.2968127E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03 -0.5555988E-02  0.3924969E+05 -0.1046088E+04  0.1000078E+02  0.2968127E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03 -0.5409233E-02  0.3315317E+05 -0.9868761E+03  0.9736620E+01  0.2968127E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03 -0.5258458E-02  0.2740717E+05 -0.9292706E+03  0.9465224E+01  0.2968127E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03 -0.5104358E-02  0.2200192E+05 -0.8733114E+03  0.9187844E+01  0.2968127E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03 -0.4947590E-02  0.1692744E+05 -0.8190308E+03  0.8905662E+01  0.2968127E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03 -0.4788768E-02  0.1217355E+05 -0.7664545E+03  0.8619783E+01  0.2968127E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03 -0.4628470E-02  0.7729982E+04 -0.7156014E+03  0.8331247E+01  0.2968127E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03 -0.4467235E-02  0.3586336E+04 -0.6664846E+03  0.8041023E+01  0.2968127E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03 -0.4305565E-02 -0.2678337E+03 -0.6191115E+03  0.7750016E+01  0.2968127E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03 -0.4143927E-02 -0.3843002E+04 -0.5734842E+03  0.7459068E+01  0.2968127E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03 -0.3982755E-02 -0.7149645E+04 -0.5296002E+03  0.7168959E+01  0.2968127E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03 -0.3822450E-02 -0.1019820E+05 -0.4874521E+03  0.6880410E+01  0.2968127E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03 -0.3663382E-02 -0.1299907E+05 -0.4470286E+03  0.6594088E+01  0.2968127E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03 -0.3505891E-02 -0.1556255E+05 -0.4083145E+03  0.6310604E+01  0.2968127E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03 -0.3350288E-02 -0.1789884E+05 -0.3712911E+03  0.6030518E+01  0.2968127E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03 -0.3196855E-02 -0.2001804E+05 -0.3359365E+03  0.5754339E+01  0.2968127E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03 -0.3045850E-02 -0.2193008E+05 -0.3022259E+03  0.5482531E+01  0.2968127E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03 -0.2897506E-02 -0.2364475E+05 -0.2701318E+03  0.5215510E+01  0.2968127E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03 -0.2752029E-02 -0.2517166E+05 -0.2396243E+03  0.4953652E+01  0.2968127E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03 -0.2609605E-02 -0.2652024E+05 -0.2106715E+03  0.4697289E+01  0.2968127E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03 -0.2470397E-02 -0.2769972E+05 -0.1832395E+03  0.4446715E+01  0.2968127E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03 -0.2334550E-02 -0.2871912E+05 -0.1572928E+03  0.4202190E+01  0.2968127E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03 -0.2202185E-02 -0.2958724E+05 -0.1327944E+03  0.3963934E+01  0.2968127E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03 -0.2073410E-02 -0.3031265E+05 -0.1097062E+03  0.3732138E+01  0.2968127E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03 -0.1948311E-02 -0.3090371E+05 -0.8798891E+02  0.3506959E+01  0.2968127E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03 -0.1826960E-02 -0.3136852E+05 -0.6760245E+02  0.3288527E+01  0.2968127E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03 -0.1709413E-02 -0.3171494E+05 -0.4850603E+02  0.3076944E+01  0.2968127E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03 -0.1595714E-02 -0.3195059E+05 -0.3065835E+02  0.2872285E+01  0.2968127E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03 -0.1485889E-02 -0.3208284E+05 -0.1401769E+02  0.2674601E+01  0.2968127E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03 -0.1379956E-02 -0.3211880E+05  0.1457880E+01  0.2483922E+01  0.2968127E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03 -0.1277919E-02 -0.3206534E+05  0.1581041E+02  0.2300254E+01  0.2968127E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03 -0.1179771E-02 -0.3192908E+05  0.2908193E+02  0.2123587E+01  0.2968127E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.1085495E-02 -0.3171636E+05  0.4131437E+02  0.1953891E+01  0.2968127E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.9950663E-03 -0.3143330E+05  0.5254940E+02  0.1791119E+01  0.2968127E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.9084500E-03 -0.3108577E+05  0.6282839E+02  0.1635210E+01  0.2968127E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.8256041E-03 -0.3067936E+05  0.7219228E+02  0.1486087E+01  0.2968127E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.7464792E-03 -0.3021946E+05  0.8068153E+02  0.1343663E+01  0.2968127E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.6710196E-03 -0.2971119E+05  0.8833602E+02  0.1207835E+01  0.2968127E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.5991636E-03 -0.2915943E+05  0.9519501E+02  0.1078494E+01  0.2968127E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.5308443E-03 -0.2856885E+05  0.1012971E+03  0.9555198E+00  0.2968127E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03 -0.4659901E-03 -0.2794386E+05  0.1066800E+03  0.8387823E+00  0.2968127E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03 -0.4045252E-03 -0.2728869E+05  0.1113807E+03  0.7281454E+00  0.2968127E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03 -0.3463701E-03 -0.2660730E+05  0.1154356E+03  0.6234662E+00  0.2968127E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03 -0.2914422E-03 -0.2590346E+05  0.1188798E+03  0.5245959E+00  0.2968127E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03 -0.2396560E-03 -0.2518074E+05  0.1217477E+03  0.4313808E+00  0.2968127E+12 Line 10(121): nodal depth, y, M, V, p, EI
  0.7260000E+03 -0.1909240E-03 -0.2444249E+05  0.1240728E+03  0.3436632E+00  0.2968127E+12 Line 10(122): nodal depth, y, M, V, p, EI
  0.7320000E+03 -0.1451566E-03 -0.2369186E+05  0.1258877E+03  0.2612818E+00  0.2968127E+12 Line 10(123): nodal depth, y, M, V, p, EI
  0.7380000E+03 -0.1022627E-03 -0.2293184E+05  0.1272237E+03  0.1840729E+00  0.2968127E+12 Line 10(124): nodal depth, y, M, V, p, EI
  0.7440000E+03 -0.6215020E-04 -0.2216518E+05  0.1281116E+03  0.1118704E+00  0.2968127E+12 Line 10(125): nodal depth, y, M, V, p, EI
  0.7500000E+03 -0.2472609E-04 -0.2139450E+05  0.1285807E+03  0.4450696E-01  0.2968127E+12 Line 10(126): nodal depth, y, M, V, p, EI
  0.7560000E+03  0.1010312E-04 -0.2062221E+05  0.1286597E+03 -0.1818561E-01  0.2968127E+12 Line 10(127): nodal depth, y, M, V, p, EI
  0.7620000E+03  0.4243108E-04 -0.1985058E+05  0.1283760E+03 -0.7637595E-01  0.2968127E+12 Line 10(128): nodal depth, y, M, V, p, EI
  0.7680000E+03  0.7235140E-04 -0.1908170E+05  0.1277561E+03 -0.1302325E+00  0.2968127E+12 Line 10(129): nodal depth, y, M, V, p, EI
  0.7740000E+03  0.9995732E-04 -0.1831751E+05  0.1268257E+03 -0.1799232E+00  0.2968127E+12 Line 10(130): nodal depth, y, M, V, p, EI
  0.7800000E+03  0.1253415E-03 -0.1755979E+05  0.1256091E+03 -0.2256148E+00  0.2968127E+12 Line 10(131): nodal depth, y, M, V, p, EI
  0.7860000E+03  0.1485960E-03 -0.1681020E+05  0.1241298E+03 -0.2674727E+00  0.2968127E+12 Line 10(132): nodal depth, y, M, V, p, EI
  0.7920000E+03  0.1698115E-03 -0.1607023E+05  0.1224104E+03 -0.3056607E+00  0.2968127E+12 Line 10(133): nodal depth, y, M, V, p, EI
  0.7980000E+03  0.1890779E-03 -0.1534127E+05  0.1204724E+03 -0.3403402E+00  0.2968127E+12 Line 10(134): nodal depth, y, M, V, p, EI
  0.8040000E+03  0.2064835E-03 -0.1462457E+05  0.1183364E+03 -0.3716704E+00  0.2968127E+12 Line 10(135): nodal depth, y, M, V, p, EI
  0.8100000E+03  0.2221154E-03 -0.1392124E+05  0.1160219E+03 -0.3998077E+00  0.2968127E+12 Line 10(136): nodal depth, y, M, V, p, EI
  0.8160000E+03  0.2360588E-03 -0.1323230E+05  0.1135478E+03 -0.4249058E+00  0.2968127E+12 Line 10(137): nodal depth, y, M, V, p, EI
  0.8220000E+03  0.2483973E-03 -0.1255866E+05  0.1109317E+03 -0.4471151E+00  0.2968127E+12 Line 10(138): nodal depth, y, M, V, p, EI
  0.8280000E+03  0.2592125E-03 -0.1190112E+05  0.1081906E+03 -0.4665825E+00  0.2968127E+12 Line 10(139): nodal depth, y, M, V, p, EI
  0.8340000E+03  0.2685843E-03 -0.1126038E+05  0.1053405E+03 -0.4834517E+00  0.2968127E+12 Line 10(140): nodal depth, y, M, V, p, EI
  0.8400000E+03  0.2765903E-03 -0.1063703E+05  0.1023966E+03 -0.4978625E+00  0.2968127E+12 Line 10(141): nodal depth, y, M, V, p, EI
  0.8460000E+03  0.2833061E-03 -0.1003162E+05  0.9937315E+02 -0.5099510E+00  0.2968127E+12 Line 10(142): nodal depth, y, M, V, p, EI
  0.8520000E+03  0.2888053E-03 -0.9444557E+04  0.9628375E+02 -0.5198495E+00  0.2968127E+12 Line 10(143): nodal depth, y, M, V, p, EI
  0.8580000E+03  0.2931589E-03 -0.8876212E+04  0.9314114E+02 -0.5276860E+00  0.2968127E+12 Line 10(144): nodal depth, y, M, V, p, EI
  0.8640000E+03  0.2964359E-03 -0.8326863E+04  0.8995733E+02 -0.5335847E+00  0.2968127E+12 Line 10(145): nodal depth, y, M, V, p, EI
  0.8700000E+03  0.2987030E-03 -0.7796724E+04  0.8674358E+02 -0.5376654E+00  0.2968127E+12 Line 10(146): nodal depth, y, M, V, p, EI
  0.8760000E+03  0.3000244E-03 -0.7285941E+04  0.8351045E+02 -0.5400440E+00  0.2968127E+12 Line 10(147): nodal depth, y, M, V, p, EI
  0.8820000E+03  0.3004622E-03 -0.6794599E+04  0.8026782E+02 -0.5408319E+00  0.2968127E+12 Line 10(148): nodal depth, y, M, V, p, EI
  0.8880000E+03  0.3000758E-03 -0.6322727E+04  0.7702492E+02 -0.5401364E+00  0.2968127E+12 Line 10(149): nodal depth, y, M, V, p, EI
  0.8940000E+03  0.2989225E-03 -0.5870300E+04  0.7379032E+02 -0.5380606E+00  0.2968127E+12 Line 10(150): nodal depth, y, M, V, p, EI
  0.9000000E+03  0.2970573E-03 -0.5437243E+04  0.7057203E+02 -0.5347031E+00  0.2968127E+12 Line 10(151): nodal depth, y, M, V, p, EI
  0.9060000E+03  0.2945326E-03 -0.5023435E+04  0.6737745E+02 -0.5301586E+00  0.2968127E+12 Line 10(152): nodal depth, y, M, V, p, EI
  0.9120000E+03  0.2913985E-03 -0.4628713E+04  0.6421342E+02 -0.5245174E+00  0.2968127E+12 Line 10(153): nodal depth, y, M, V, p, EI
  0.9180000E+03  0.2877031E-03 -0.4252874E+04  0.6108627E+02 -0.5178656E+00  0.2968127E+12 Line 10(154): nodal depth, y, M, V, p, EI
  0.9240000E+03  0.2834919E-03 -0.3895678E+04  0.5800182E+02 -0.5102853E+00  0.2968127E+12 Line 10(155): nodal depth, y, M, V, p, EI
  0.9300000E+03  0.2788081E-03 -0.3556852E+04  0.5496540E+02 -0.5018546E+00  0.2968127E+12 Line 10(156): nodal depth, y, M, V, p, EI
  0.9360000E+03  0.2736929E-03 -0.3236093E+04  0.5198189E+02 -0.4926473E+00  0.2968127E+12 Line 10(157): nodal depth, y, M, V, p, EI
  0.9420000E+03  0.2681853E-03 -0.2933070E+04  0.4905575E+02 -0.4827335E+00  0.2968127E+12 Line 10(158): nodal depth, y, M, V, p, EI
  0.9480000E+03  0.2623219E-03 -0.2647424E+04  0.4619101E+02 -0.4721794E+00  0.2968127E+12 Line 10(159): nodal depth, y, M, V, p, EI
  0.9540000E+03  0.2561374E-03 -0.2378778E+04  0.4339133E+02 -0.4610473E+00  0.2968127E+12 Line 10(160): nodal depth, y, M, V, p, EI
  0.9600000E+03  0.2496643E-03 -0.2126728E+04  0.4066000E+02 -0.4493958E+00  0.2968127E+12 Line 10(161): nodal depth, y, M, V, p, EI
  0.9660000E+03  0.2429334E-03 -0.1890858E+04  0.3799998E+02 -0.4372800E+00  0.2968127E+12 Line 10(162): nodal depth, y, M, V, p, EI
  0.9720000E+03  0.2359730E-03 -0.1670729E+04  0.3541388E+02 -0.4247515E+00  0.2968127E+12 Line 10(163): nodal depth, y, M, V, p, EI
  0.9780000E+03  0.2288101E-03 -0.1465891E+04  0.3290405E+02 -0.4118581E+00  0.2968127E+12 Line 10(164): nodal depth, y, M, V, p, EI
  0.9840000E+03  0.2214693E-03 -0.1275880E+04  0.3047254E+02 -0.3986448E+00  0.2968127E+12 Line 10(165): nodal depth, y, M, V, p, EI
  0.9900000E+03  0.2139738E-03 -0.1100220E+04  0.2812115E+02 -0.3851529E+00  0.2968127E+12 Line 10(166): nodal depth, y, M, V, p, EI
  0.9960000E+03  0.2063449E-03 -0.9384263E+03  0.2585143E+02 -0.3714208E+00  0.2968127E+12 Line 10(167): nodal depth, y, M, V, p, EI
  0.1002000E+04  0.1986021E-03 -0.7900033E+03  0.2366472E+02 -0.3574838E+00  0.2968127E+12 Line 10(168): nodal depth, y, M, V, p, EI
  0.1008000E+04  0.1907635E-03 -0.6544497E+03  0.2156214E+02 -0.3433743E+00  0.2968127E+12 Line 10(169): nodal depth, y, M, V, p, EI
  0.1014000E+04  0.1828456E-03 -0.5312576E+03  0.1954465E+02 -0.3291220E+00  0.2968127E+12 Line 10(170): nodal depth, y, M, V, p, EI
  0.1020000E+04  0.1748632E-03 -0.4199139E+03  0.1761302E+02 -0.3147537E+00  0.2968127E+12 Line 10(171): nodal depth, y, M, V, p, EI
  0.1026000E+04  0.1668298E-03 -0.3199013E+03  0.1576788E+02 -0.3002937E+00  0.2968127E+12 Line 10(172): nodal depth, y, M, V, p, EI
  0.1032000E+04  0.1587577E-03 -0.2306993E+03  0.1400971E+02 -0.2857639E+00  0.2968127E+12 Line 10(173): nodal depth, y, M, V, p, EI
  0.1038000E+04  0.1506576E-03 -0.1517848E+03  0.1233887E+02 -0.2711837E+00  0.2968127E+12 Line 10(174): nodal depth, y, M, V, p, EI
  0.1044000E+04  0.1425391E-03 -0.8263285E+02  0.1075561E+02 -0.2565703E+00  0.2968127E+12 Line 10(175): nodal depth, y, M, V, p, EI
  0.1050000E+04  0.1344105E-03 -0.2271748E+02  0.9260078E+01 -0.2419389E+00  0.2968127E+12 Line 10(176): nodal depth, y, M, V, p, EI
  0.1056000E+04  0.1262792E-03  0.2848808E+02  0.7852353E+01 -0.2273026E+00  0.2968127E+12 Line 10(177): nodal depth, y, M, V, p, EI
  0.1062000E+04  0.1181514E-03  0.7151075E+02  0.6532428E+01 -0.2126725E+00  0.2968127E+12 Line 10(178): nodal depth, y, M, V, p, EI
  0.1068000E+04  0.1100322E-03  0.1068772E+03  0.5300236E+01 -0.1980580E+00  0.2968127E+12 Line 10(179): nodal depth, y, M, V, p, EI
  0.1074000E+04  0.1019260E-03  0.1351136E+03  0.4155662E+01 -0.1834668E+00  0.2968127E+12 Line 10(180): nodal depth, y, M, V, p, EI
  0.1080000E+04  0.9383619E-04  0.1567452E+03  0.3098546E+01 -0.1689051E+00  0.2968127E+12 Line 10(181): nodal depth, y, M, V, p, EI
  0.1086000E+04  0.8576538E-04  0.1722961E+03  0.2128698E+01 -0.1543777E+00  0.2968127E+12 Line 10(182): nodal depth, y, M, V, p, EI
  0.1092000E+04  0.7771547E-04  0.1822895E+03  0.1245901E+01 -0.1398878E+00  0.2968127E+12 Line 10(183): nodal depth, y, M, V, p, EI
  0.1098000E+04  0.6968767E-04  0.1872470E+03  0.4499243E+00 -0.1254378E+00  0.2968127E+12 Line 10(184): nodal depth, y, M, V, p, EI
  0.1104000E+04  0.6168258E-04  0.1876886E+03 -0.2594750E+00 -0.1110286E+00  0.2968127E+12 Line 10(185): nodal depth, y, M, V, p, EI
  0.1110000E+04  0.5370025E-04  0.1841333E+03 -0.8825422E+00 -0.9666045E-01  0.2968127E+12 Line 10(186): nodal depth, y, M, V, p, EI
  0.1116000E+04  0.4574026E-04  0.1770981E+03 -0.1419521E+01 -0.8233246E-01  0.2968127E+12 Line 10(187): nodal depth, y, M, V, p, EI
  0.1122000E+04  0.3780175E-04  0.1670990E+03 -0.1870648E+01 -0.6804314E-01  0.2968127E+12 Line 10(188): nodal depth, y, M, V, p, EI
  0.1128000E+04  0.2988350E-04  0.1546503E+03 -0.2236148E+01 -0.5379030E-01  0.2968127E+12 Line 10(189): nodal depth, y, M, V, p, EI
  0.1134000E+04  0.2198401E-04  0.1402652E+03 -0.2516233E+01 -0.3957122E-01  0.2968127E+12 Line 10(190): nodal depth, y, M, V, p, EI
  0.1140000E+04  0.1410154E-04  0.1244556E+03 -0.2711095E+01 -0.2538277E-01  0.2968127E+12 Line 10(191): nodal depth, y, M, V, p, EI
  0.1146000E+04  0.6234157E-05  0.1077321E+03 -0.2820907E+01 -0.1122148E-01  0.2968127E+12 Line 10(192): nodal depth, y, M, V, p, EI
  0.1152000E+04 -0.1620157E-05  0.9060467E+02 -0.2845823E+01  0.2916282E-02  0.2968127E+12 Line 10(193): nodal depth, y, M, V, p, EI
  0.1158000E+04 -0.9463481E-05  0.7358222E+02 -0.2785971E+01  0.1703427E-01  0.2968127E+12 Line 10(194): nodal depth, y, M, V, p, EI
  0.1164000E+04 -0.1729788E-04  0.5717301E+02 -0.2641460E+01  0.3113618E-01  0.2968127E+12 Line 10(195): nodal depth, y, M, V, p, EI
  0.1170000E+04 -0.2512535E-04  0.4188470E+02 -0.2412375E+01  0.4522562E-01  0.2968127E+12 Line 10(196): nodal depth, y, M, V, p, EI
  0.1176000E+04 -0.3294773E-04  0.2822451E+02 -0.2098780E+01  0.5930591E-01  0.2968127E+12 Line 10(197): nodal depth, y, M, V, p, EI
  0.1182000E+04 -0.4076669E-04  0.1669934E+02 -0.1700722E+01  0.7338005E-01  0.2968127E+12 Line 10(198): nodal depth, y, M, V, p, EI
  0.1188000E+04 -0.4858363E-04  0.7815850E+01 -0.1218230E+01  0.8745053E-01  0.2968127E+12 Line 10(199): nodal depth, y, M, V, p, EI
  0.1194000E+04 -0.5639962E-04  0.2080577E+01 -0.6513208E+00  0.1015193E+00  0.2968127E+12 Line 10(200): nodal depth, y, M, V, p, EI
  0.1200000E+04 -0.6421535E-04  0.0000000E+00  0.0000000E+00  0.1155876E+00  0.2968127E+12 Line 10(201): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.1000000E+05  0.6930880E-01  0.5163873E+06  0.1000000E+05 -0.4323337E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  0.1000000E+05  0.3467866E-01 -0.8010050E+06  0.1000000E+05  0.5782412E-18     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  0.1442818E+05  0.1000000E+00  0.7450530E+06  0.1442818E+05 -0.6237790E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
