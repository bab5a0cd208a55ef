    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  0.1108969E+12                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.7393127E+09  0.7393127E+08  0.1000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1478625E+10  0.7393127E+08  0.2000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2217938E+10  0.7393127E+08  0.3000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2957251E+10  0.7393127E+08  0.4000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3696563E+10  0.7393127E+08  0.5000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.4435876E+10  0.7393127E+08  0.6000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.5175189E+10  0.7393127E+08  0.7000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.5914501E+10  0.7393127E+08  0.8000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.6653814E+10  0.7393127E+08  0.9000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.7393127E+10  0.7393127E+08  0.1000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.8132439E+10  0.7393127E+08  0.1100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.8871752E+10  0.7393127E+08  0.1200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.9611065E+10  0.7393127E+08  0.1300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1035038E+11  0.7393127E+08  0.1400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1108969E+11  0.7393127E+08  0.1500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1182900E+11  0.7393127E+08  0.1600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1256832E+11  0.7393127E+08  0.1700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1330763E+11  0.7393127E+08  0.1800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1404694E+11  0.7393127E+08  0.1900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1478625E+11  0.7393127E+08  0.2000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1552557E+11  0.7393127E+08  0.2100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1626488E+11  0.7393127E+08  0.2200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1700419E+11  0.7393127E+08  0.2300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1774350E+11  0.7393127E+08  0.2400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1848282E+11  0.7393127E+08  0.2500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1922213E+11  0.7393127E+08  0.2600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1996144E+11  0.7393127E+08  0.2700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2070075E+11  0.7393127E+08  0.2800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2144007E+11  0.7393127E+08  0.2900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2217938E+11  0.7393127E+08  0.3000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2291869E+11  0.7393127E+08  0.3100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.2365801E+11  0.7393127E+08  0.3200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.2439732E+11  0.7393127E+08  0.3300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.2513663E+11  0.7393127E+08  0.3400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2587594E+11  0.7393127E+08  0.3500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2661526E+11  0.7393127E+08  0.3600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2735457E+11  0.7393127E+08  0.3700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.2809388E+11  0.7393127E+08  0.3800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.2883319E+11  0.7393127E+08  0.3900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.2957251E+11  0.7393127E+08  0.4000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.3031182E+11  0.7393127E+08  0.4100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.3105113E+11  0.7393127E+08  0.4200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.3179044E+11  0.7393127E+08  0.4300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.3252976E+11  0.7393127E+08  0.4400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.3326907E+11  0.7393127E+08  0.4500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.3400838E+11  0.7393127E+08  0.4600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.3474770E+11  0.7393127E+08  0.4700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.3548701E+11  0.7393127E+08  0.4800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.3622632E+11  0.7393127E+08  0.4900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.3696563E+11  0.7393127E+08  0.5000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.3770495E+11  0.7393127E+08  0.5100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.3844426E+11  0.7393127E+08  0.5200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.3918357E+11  0.7393127E+08  0.5300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.3992288E+11  0.7393127E+08  0.5400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.4066220E+11  0.7393127E+08  0.5500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.4140151E+11  0.7393127E+08  0.5600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.4214082E+11  0.7393127E+08  0.5700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.4288013E+11  0.7393127E+08  0.5800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.4361945E+11  0.7393127E+08  0.5900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.4435876E+11  0.7393127E+08  0.6000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.4509807E+11  0.7393127E+08  0.6100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.4583738E+11  0.7393127E+08  0.6200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.4657670E+11  0.7393127E+08  0.6300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.4731601E+11  0.7393127E+08  0.6400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.4805532E+11  0.7393127E+08  0.6500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.4879464E+11  0.7393127E+08  0.6600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.4953395E+11  0.7393127E+08  0.6700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.5027326E+11  0.7393127E+08  0.6800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.5101257E+11  0.7393127E+08  0.6900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.5175189E+11  0.7393127E+08  0.7000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.5249120E+11  0.7393127E+08  0.7100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.5323051E+11  0.7393127E+08  0.7200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.5396982E+11  0.7393127E+08  0.7300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.5470914E+11  0.7393127E+08  0.7400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.5544845E+11  0.7393127E+08  0.7500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.5618776E+11  0.7393127E+08  0.7600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.5692707E+11  0.7393127E+08  0.7700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.5766639E+11  0.7393127E+08  0.7800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.5840570E+11  0.7393127E+08  0.7900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.5914501E+11  0.7393127E+08  0.8000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.5988433E+11  0.7393127E+08  0.8100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.6062364E+11  0.7393127E+08  0.8200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.6136295E+11  0.7393127E+08  0.8300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.6210226E+11  0.7393127E+08  0.8400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.6284158E+11  0.7393127E+08  0.8500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.6358089E+11  0.7393127E+08  0.8600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.6432020E+11  0.7393127E+08  0.8700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.6505951E+11  0.7393127E+08  0.8800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.6579883E+11  0.7393127E+08  0.8900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.6653814E+11  0.7393127E+08  0.9000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.6727745E+11  0.7393127E+08  0.9100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.6801676E+11  0.7393127E+08  0.9200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.6875608E+11  0.7393127E+08  0.9300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.6949539E+11  0.7393127E+08  0.9400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.7023470E+11  0.7393127E+08  0.9500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.7097402E+11  0.7393127E+08  0.9600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.7171333E+11  0.7393127E+08  0.9700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.7245264E+11  0.7393127E+08  0.9800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.7319195E+11  0.7393127E+08  0.9900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.7393127E+11  0.7393127E+08  0.1000000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.7467058E+11  0.7393127E+08  0.1010000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.7540989E+11  0.7393127E+08  0.1020000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.7614920E+11  0.7393127E+08  0.1030000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.7688852E+11  0.7393127E+08  0.1040000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.7762783E+11  0.7393127E+08  0.1050000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.7836714E+11  0.7393127E+08  0.1060000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.7910645E+11  0.7393127E+08  0.1070000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.7984577E+11  0.7393127E+08  0.1080000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.8058508E+11  0.7393127E+08  0.1090000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.8132439E+11  0.7393127E+08  0.1100000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.8206371E+11  0.7393127E+08  0.1110000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.8280302E+11  0.7393127E+08  0.1120000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.8354233E+11  0.7393127E+08  0.1130000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.8428164E+11  0.7393127E+08  0.1140000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.8502096E+11  0.7393127E+08  0.1150000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.8576027E+11  0.7393127E+08  0.1160000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.8649958E+11  0.7393127E+08  0.1170000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.8723889E+11  0.7393127E+08  0.1180000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.8797821E+11  0.7393127E+08  0.1190000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.8871752E+11  0.7393127E+08  0.1200000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.8945683E+11  0.7393127E+08  0.1210000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.9019614E+11  0.7393127E+08  0.1220000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.9093546E+11  0.7393127E+08  0.1230000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.9167477E+11  0.7393127E+08  0.1240000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.9241408E+11  0.7393127E+08  0.1250000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.9315340E+11  0.7393127E+08  0.1260000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.9389271E+11  0.7393127E+08  0.1270000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.9463202E+11  0.7393127E+08  0.1280000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.9537133E+11  0.7393127E+08  0.1290000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.9611065E+11  0.7393127E+08  0.1300000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.9684996E+11  0.7393127E+08  0.1310000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.9758927E+11  0.7393127E+08  0.1320000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.9832858E+11  0.7393127E+08  0.1330000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.9906790E+11  0.7393127E+08  0.1340000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.9980721E+11  0.7393127E+08  0.1350000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1005465E+12  0.7393127E+08  0.1360000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1012858E+12  0.7393127E+08  0.1370000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.1020251E+12  0.7393127E+08  0.1380000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1027645E+12  0.7393127E+08  0.1390000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1035038E+12  0.7393127E+08  0.1400000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1042431E+12  0.7393127E+08  0.1410000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1049824E+12  0.7393127E+08  0.1420000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1057217E+12  0.7393127E+08  0.1430000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1064610E+12  0.7393127E+08  0.1440000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1072003E+12  0.7393127E+08  0.1450000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1079396E+12  0.7393127E+08  0.1460000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.1086790E+12  0.7393127E+08  0.1470000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.1094183E+12  0.7393127E+08  0.1480000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.1101576E+12  0.7393127E+08  0.1490000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.1108969E+12  0.7393127E+08  0.1500000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  121    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.2247725E+00  0.0000000E+00  0.5000000E+04  0.0000000E+00  0.7393127E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.2154192E+00  0.3180000E+05  0.5600000E+04  0.0000000E+00  0.7393127E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.2060815E+00  0.6720000E+05  0.6200000E+04  0.0000000E+00  0.7393127E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.1967765E+00  0.1062000E+06  0.6800000E+04  0.0000000E+00  0.7393127E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.1875231E+00  0.1488000E+06  0.7128805E+04 -0.4039835E+02  0.7393127E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.1783423E+00  0.1917457E+06  0.7028411E+04 -0.4306629E+02  0.7393127E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.1692548E+00  0.2331409E+06  0.6762242E+04 -0.4565685E+02  0.7393127E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.1602808E+00  0.2728926E+06  0.6480781E+04 -0.4816331E+02  0.7393127E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.1514397E+00  0.3109103E+06  0.6184554E+04 -0.5057892E+02  0.7393127E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.1427500E+00  0.3471072E+06  0.5874127E+04 -0.5289690E+02  0.7393127E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.1342293E+00  0.3813998E+06  0.5550105E+04 -0.5511038E+02  0.7393127E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.1258944E+00  0.4137085E+06  0.5213137E+04 -0.5721247E+02  0.7393127E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.1177609E+00  0.4439575E+06  0.4863911E+04 -0.5919623E+02  0.7393127E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.1098436E+00  0.4720754E+06  0.4503158E+04 -0.6105467E+02  0.7393127E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.1021561E+00  0.4979954E+06  0.4131652E+04 -0.6278073E+02  0.7393127E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.9471115E-01  0.5216552E+06  0.3750207E+04 -0.6436732E+02  0.7393127E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.8752021E-01  0.5429979E+06  0.3359684E+04 -0.6580727E+02  0.7393127E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.8059367E-01  0.5619714E+06  0.2960982E+04 -0.6709335E+02  0.7393127E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.7394077E-01  0.5785296E+06  0.2555047E+04 -0.6821824E+02  0.7393127E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.6756959E-01  0.5926320E+06  0.2142869E+04 -0.6917453E+02  0.7393127E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.6148698E-01  0.6042441E+06  0.1725481E+04 -0.6995466E+02  0.7393127E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.5569860E-01  0.6133378E+06  0.1303964E+04 -0.7055096E+02  0.7393127E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.5020888E-01  0.6198916E+06  0.8794448E+03 -0.7095553E+02  0.7393127E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.4502101E-01  0.6238911E+06  0.4530976E+03 -0.7116022E+02  0.7393127E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.4013693E-01  0.6253288E+06  0.2614713E+02 -0.7115659E+02  0.7393127E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.3555735E-01  0.6242049E+06 -0.4001298E+03 -0.7093571E+02  0.7393127E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.3128172E-01  0.6205272E+06 -0.8244012E+03 -0.7048811E+02  0.7393127E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.2730825E-01  0.6143121E+06 -0.1245276E+04 -0.6980354E+02  0.7393127E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.2363391E-01  0.6055839E+06 -0.1661299E+04 -0.6887067E+02  0.7393127E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03  0.2025446E-01  0.5943765E+06 -0.2070941E+04 -0.6767666E+02  0.7393127E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.1716443E-01  0.5807326E+06 -0.2472591E+04 -0.6620662E+02  0.7393127E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03  0.1435718E-01  0.5647054E+06 -0.2864538E+04 -0.6444257E+02  0.7393127E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03  0.1182491E-01  0.5463582E+06 -0.3244952E+04 -0.6236203E+02  0.7393127E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03  0.9558676E-02  0.5257660E+06 -0.3611845E+04 -0.5993563E+02  0.7393127E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03  0.7548462E-02  0.5030160E+06 -0.3956272E+04 -0.5487353E+02  0.7393127E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03  0.5783186E-02  0.4782907E+06 -0.4339477E+04 -0.7286144E+02  0.7393127E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03  0.4250809E-02  0.4509423E+06 -0.4760166E+04 -0.6736799E+02  0.7393127E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03  0.2938012E-02  0.4211687E+06 -0.5145285E+04 -0.6100509E+02  0.7393127E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03  0.1830300E-02  0.3891989E+06 -0.5488352E+04 -0.5335058E+02  0.7393127E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03  0.9121029E-03  0.3553085E+06 -0.5778344E+04 -0.4331339E+02  0.7393127E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03  0.1669196E-03  0.3198588E+06 -0.5984186E+04 -0.2530077E+02  0.7393127E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.4225120E-03  0.2834982E+06 -0.5955314E+04  0.3492478E+02  0.7393127E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.8738974E-03  0.2483950E+06 -0.5713863E+04  0.4555882E+02  0.7393127E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.1204330E-02  0.2149319E+06 -0.5421672E+04  0.5183832E+02  0.7393127E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.1430103E-02  0.1833349E+06 -0.5097858E+04  0.5609961E+02  0.7393127E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.1566604E-02  0.1537576E+06 -0.4752321E+04  0.5907961E+02  0.7393127E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.1628234E-02  0.1263071E+06 -0.4391727E+04  0.6111819E+02  0.7393127E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.1628360E-02  0.1010569E+06 -0.4021163E+04  0.6240305E+02  0.7393127E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.1579278E-02  0.7805313E+05 -0.3644805E+04  0.6304973E+02  0.7393127E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.1492189E-02  0.5731920E+05 -0.3266251E+04  0.6313480E+02  0.7393127E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.1377188E-02  0.3885811E+05 -0.2888712E+04  0.6271180E+02  0.7393127E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.1243267E-02  0.2265466E+05 -0.2515117E+04  0.6181977E+02  0.7393127E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.1098314E-02  0.8676711E+04 -0.2148193E+04  0.6048807E+02  0.7393127E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.9491353E-03 -0.3123664E+04 -0.1790511E+04  0.5873935E+02  0.7393127E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.8014782E-03 -0.1280942E+05 -0.1444519E+04  0.5659123E+02  0.7393127E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.6600584E-03 -0.2045790E+05 -0.1112574E+04  0.5405732E+02  0.7393127E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.5286004E-03 -0.2616031E+05 -0.7969595E+03  0.5114741E+02  0.7393127E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.4098808E-03 -0.3002141E+05 -0.4999163E+03  0.4786701E+02  0.7393127E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.3057798E-03 -0.3215930E+05 -0.2236689E+03  0.4421544E+02  0.7393127E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.2173385E-03 -0.3270544E+05  0.2952152E+02  0.4018138E+02  0.7393127E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.1448227E-03 -0.3180504E+05  0.2572619E+03  0.3573210E+02  0.7393127E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.8779395E-04 -0.2961829E+05  0.4568122E+03  0.3078465E+02  0.7393127E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.4518754E-04 -0.2632330E+05  0.6245004E+03  0.2511141E+02  0.7393127E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.1539896E-04 -0.2212429E+05  0.7534023E+03  0.1785590E+02  0.7393127E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03  0.3616439E-05 -0.1728247E+05  0.7981187E+03 -0.2950430E+01  0.7393127E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03  0.1421634E-04 -0.1254687E+05  0.7353582E+03 -0.1796974E+02  0.7393127E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03  0.1870668E-04 -0.8458171E+04  0.6213546E+03 -0.2003147E+02  0.7393127E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03  0.1907841E-04 -0.5090611E+04  0.4997443E+03 -0.2050529E+02  0.7393127E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03  0.1697132E-04 -0.2461240E+04  0.3780748E+03 -0.2005121E+02  0.7393127E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03  0.1366576E-04 -0.5537134E+03  0.2610307E+03 -0.1896347E+02  0.7393127E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03  0.1009058E-04  0.6711286E+03  0.1518774E+03 -0.1742097E+02  0.7393127E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03  0.6842192E-05  0.1268816E+04  0.5295569E+02 -0.1555295E+02  0.7393127E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.4211642E-05  0.1306597E+04 -0.5833919E+01 -0.4043584E+01  0.7393127E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03  0.2217325E-05  0.1198809E+04 -0.2447916E+02 -0.2171495E+01  0.7393127E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.8067541E-06  0.1012847E+04 -0.3341112E+02 -0.8058249E+00  0.7393127E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03 -0.1106221E-06  0.7978754E+03 -0.3549054E+02  0.1126855E+00  0.7393127E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03 -0.6394819E-06  0.5869605E+03 -0.3315970E+02  0.6642615E+00  0.7393127E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03 -0.8825279E-06  0.3999590E+03 -0.2836274E+02  0.9347242E+00  0.7393127E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03 -0.9308184E-06  0.2466076E+03 -0.2254316E+02  0.1005136E+01  0.7393127E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03 -0.8590260E-06  0.1294411E+03 -0.1669078E+02  0.9456564E+00  0.7393127E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03 -0.7242038E-06  0.4631828E+02 -0.1142884E+02  0.8083221E+00  0.7393127E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03 -0.5668273E-06 -0.7704985E+01 -0.7086975E+01  0.6389673E+00  0.7393127E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03 -0.4132028E-06 -0.3872542E+02 -0.3758751E+01  0.4704406E+00  0.7393127E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03 -0.2784351E-06 -0.5281000E+02 -0.1386901E+01  0.3201761E+00  0.7393127E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03 -0.1693827E-06 -0.5536824E+02  0.1638127E+00  0.1967285E+00  0.7393127E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03 -0.8729118E-07 -0.5084425E+02  0.1061207E+01  0.1024029E+00  0.7393127E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03 -0.2995772E-07 -0.4263375E+02  0.1474910E+01  0.3549808E-01  0.7393127E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.6615701E-08 -0.3314533E+02  0.1557649E+01 -0.7918386E-02  0.7393127E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03  0.2704938E-07 -0.2394197E+02  0.1435783E+01 -0.3270348E-01  0.7393127E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03  0.3582479E-07 -0.1591593E+02  0.1206414E+01 -0.4375295E-01  0.7393127E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.3685012E-07 -0.9464997E+01  0.9387653E+00 -0.4546332E-01  0.7393127E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.3326657E-07 -0.4650745E+01  0.6779921E+00 -0.4146108E-01  0.7393127E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.2741839E-07 -0.1329092E+01  0.4500426E+00 -0.3452209E-01  0.7393127E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03  0.2092303E-07  0.7497659E+00  0.2666335E+00 -0.2661427E-01  0.7393127E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03  0.1479276E-07  0.1870510E+01  0.1297601E+00 -0.1901019E-01  0.7393127E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03  0.9573312E-08  0.2306887E+01  0.3544047E-01 -0.1242968E-01  0.7393127E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03  0.5477177E-08  0.2295796E+01 -0.2340364E-01 -0.7185022E-02  0.7393127E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03  0.2498954E-08  0.2026043E+01 -0.5489531E-01 -0.3312201E-02  0.7393127E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03  0.5072895E-09  0.1637052E+01 -0.6687006E-01 -0.6793839E-03  0.7393127E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03 -0.6872306E-09  0.1223603E+01 -0.6611825E-01  0.9299872E-03  0.7393127E+11 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03 -0.1285931E-08  0.8436330E+00 -0.5805304E-01  0.1758416E-02  0.7393127E+11 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03 -0.1473834E-08  0.5269662E+00 -0.4666812E-01  0.2036558E-02  0.7393127E+11 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03 -0.1405137E-08  0.2836155E+00 -0.3467208E-01  0.1962122E-02  0.7393127E+11 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03 -0.1198336E-08  0.1109013E+00 -0.2371251E-01  0.1691067E-02  0.7393127E+11 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03 -0.9375328E-09 -0.9345359E-03 -0.1462805E-01  0.1337086E-02  0.7393127E+11 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03 -0.6771849E-09 -0.6463528E-01 -0.7688543E-02  0.9760827E-03  0.7393127E+11 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03 -0.4483104E-09 -0.9319705E-01 -0.2800988E-02  0.6531022E-03  0.7393127E+11 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03 -0.2648172E-09 -0.9824714E-01  0.3281128E-03  0.3899315E-03  0.7393127E+11 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.1291643E-09 -0.8925970E-01  0.2074624E-02  0.1922390E-03  0.7393127E+11 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.3697547E-10 -0.7335165E-01  0.2818223E-02  0.5562718E-04  0.7393127E+11 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03  0.1949563E-10 -0.5544102E-01  0.2896159E-02 -0.2964851E-04  0.7393127E+11 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03  0.4897034E-10 -0.3859774E-01  0.2581358E-02 -0.7528513E-04  0.7393127E+11 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03  0.5965031E-10 -0.2446473E-01  0.2077378E-02 -0.9270816E-04  0.7393127E+11 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03  0.5841746E-10 -0.1366921E-01  0.1523883E-02 -0.9179015E-04  0.7393127E+11 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03  0.5052854E-10 -0.6178128E-02  0.1007700E-02 -0.8027083E-04  0.7393127E+11 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03  0.3963125E-10 -0.1576801E-02  0.5759169E-03 -0.6365700E-04  0.7393127E+11 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03  0.2796616E-10  0.7328747E-03  0.2486853E-03 -0.4542018E-04  0.7393127E+11 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03  0.1665793E-10  0.1407423E-02  0.3035435E-04 -0.2735681E-04  0.7393127E+11 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03  0.6035035E-11  0.1097127E-02 -0.8178341E-04 -0.1002244E-04  0.7393127E+11 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03 -0.4053630E-11  0.4260225E-03 -0.9142724E-04  0.6807833E-05  0.7393127E+11 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03 -0.1393485E-10  0.0000000E+00  0.0000000E+00  0.2366792E-04  0.7393127E+11 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.5000000E+04  0.2247725E+00  0.6253288E+06  0.7128805E+04 -0.1558873E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
