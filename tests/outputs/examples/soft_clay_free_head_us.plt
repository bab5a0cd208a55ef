    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.5000000E+02  0.1108969E+12                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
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
    1  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.4109875E+00  0.0000000E+00  0.1500000E+05 -0.6996624E+02  0.7393127E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  0.7200000E+01  0.3899757E+00  0.1072371E+06  0.1447720E+05 -0.7525470E+02  0.7393127E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1440000E+02  0.3690391E+00  0.2105692E+06  0.1391684E+05 -0.8040104E+02  0.7393127E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  0.2160000E+02  0.3482501E+00  0.3097259E+06  0.1332000E+05 -0.8538797E+02  0.7393127E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2880000E+02  0.3276783E+00  0.4044453E+06  0.1268789E+05 -0.9019796E+02  0.7393127E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.3073901E+00  0.4944746E+06  0.1202185E+05 -0.9481330E+02  0.7393127E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  0.4320000E+02  0.2874486E+00  0.5795714E+06  0.1132335E+05 -0.9921603E+02  0.7393127E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  0.5040000E+02  0.2679135E+00  0.6595046E+06  0.1059397E+05 -0.1033880E+03  0.7393127E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  0.5760000E+02  0.2488409E+00  0.7340550E+06  0.9835458E+04 -0.1073108E+03  0.7393127E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  0.6480000E+02  0.2302829E+00  0.8030167E+06  0.9049662E+04 -0.1109658E+03  0.7393127E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.2122880E+00  0.8661978E+06  0.8238582E+04 -0.1143343E+03  0.7393127E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  0.7920000E+02  0.1949005E+00  0.9234214E+06  0.7404349E+04 -0.1173970E+03  0.7393127E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  0.8640000E+02  0.1781605E+00  0.9745268E+06  0.6549235E+04 -0.1201346E+03  0.7393127E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  0.9360000E+02  0.1621039E+00  0.1019370E+07  0.5675652E+04 -0.1225273E+03  0.7393127E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  0.1008000E+03  0.1467620E+00  0.1057826E+07  0.4786156E+04 -0.1245551E+03  0.7393127E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.1321618E+00  0.1089788E+07  0.3883447E+04 -0.1261973E+03  0.7393127E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  0.1152000E+03  0.1183258E+00  0.1115170E+07  0.2970379E+04 -0.1274327E+03  0.7393127E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1224000E+03  0.1052717E+00  0.1133906E+07  0.2049959E+04 -0.1282395E+03  0.7393127E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1296000E+03  0.9301275E-01  0.1145955E+07  0.1125357E+04 -0.1285946E+03  0.7393127E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1368000E+03  0.8155731E-01  0.1151297E+07  0.1999097E+03 -0.1284739E+03  0.7393127E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.7090915E-01  0.1149939E+07 -0.7228614E+03 -0.1278514E+03  0.7393127E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1512000E+03  0.6106731E-01  0.1141912E+07 -0.1639241E+04 -0.1266984E+03  0.7393127E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1584000E+03  0.5202618E-01  0.1127278E+07 -0.2545294E+04 -0.1249830E+03  0.7393127E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1656000E+03  0.4377548E-01  0.1106124E+07 -0.3436837E+04 -0.1226680E+03  0.7393127E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1728000E+03  0.3630038E-01  0.1078573E+07 -0.4309393E+04 -0.1197086E+03  0.7393127E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.2958158E-01  0.1044779E+07 -0.5158118E+04 -0.1160484E+03  0.7393127E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1872000E+03  0.2359536E-01  0.1004932E+07 -0.5977698E+04 -0.1116126E+03  0.7393127E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1944000E+03  0.1831380E-01  0.9592635E+06 -0.6762168E+04 -0.1062958E+03  0.7393127E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  0.2016000E+03  0.1370486E-01  0.9080511E+06 -0.7504609E+04 -0.9993785E+02  0.7393127E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  0.2088000E+03  0.9732637E-02  0.8516262E+06 -0.8196571E+04 -0.9227388E+02  0.7393127E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  0.2160000E+03  0.6357570E-02  0.7903879E+06 -0.8826862E+04 -0.8280690E+02  0.7393127E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  0.2232000E+03  0.3536717E-02  0.7248291E+06 -0.9373765E+04 -0.6911057E+02  0.7393127E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  0.2304000E+03  0.1224108E-02  0.6556623E+06 -0.9799646E+04 -0.4918987E+02  0.7393127E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  0.2376000E+03 -0.6287561E-03  0.5839225E+06 -0.9833653E+04  0.3974357E+02  0.7393127E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2448000E+03 -0.2072178E-02  0.5142225E+06 -0.9474583E+04  0.5999816E+02  0.7393127E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.3155032E-02  0.4476148E+06 -0.9006924E+04  0.6990710E+02  0.7393127E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2592000E+03 -0.3924022E-02  0.3846154E+06 -0.8481223E+04  0.7612098E+02  0.7393127E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2664000E+03 -0.4423322E-02  0.3255486E+06 -0.7918461E+04  0.8020164E+02  0.7393127E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2736000E+03 -0.4694351E-02  0.2706281E+06 -0.7331623E+04  0.8280912E+02  0.7393127E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2808000E+03 -0.4775617E-02  0.2199909E+06 -0.6730049E+04  0.8429474E+02  0.7393127E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.4702628E-02  0.1737158E+06 -0.6121049E+04  0.8487179E+02  0.7393127E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2952000E+03 -0.4507830E-02  0.1318344E+06 -0.5510657E+04  0.8468152E+02  0.7393127E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  0.3024000E+03 -0.4220591E-02  0.9433825E+05 -0.4904039E+04  0.8382347E+02  0.7393127E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  0.3096000E+03 -0.3867203E-02  0.6118420E+05 -0.4305738E+04  0.8237124E+02  0.7393127E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  0.3168000E+03 -0.3470913E-02  0.3229813E+05 -0.3719829E+04  0.8038132E+02  0.7393127E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.3051976E-02  0.7577897E+04 -0.3150022E+04  0.7789837E+02  0.7393127E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  0.3312000E+03 -0.2627725E-02 -0.1310435E+05 -0.2599737E+04  0.7495854E+02  0.7393127E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  0.3384000E+03 -0.2212664E-02 -0.2990029E+05 -0.2072157E+04  0.7159142E+02  0.7393127E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  0.3456000E+03 -0.1818567E-02 -0.4298388E+05 -0.1570272E+04  0.6782128E+02  0.7393127E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  0.3528000E+03 -0.1454611E-02 -0.5255010E+05 -0.1096912E+04  0.6366743E+02  0.7393127E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.1127503E-02 -0.5881397E+05 -0.6547922E+03  0.5914374E+02  0.7393127E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3672000E+03 -0.8416341E-03 -0.6200976E+05 -0.2465506E+03  0.5425670E+02  0.7393127E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3744000E+03 -0.5992462E-03 -0.6239071E+05  0.1251761E+03  0.4900071E+02  0.7393127E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3816000E+03 -0.4006062E-03 -0.6022927E+05  0.4576265E+03  0.4334662E+02  0.7393127E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3888000E+03 -0.2441984E-03 -0.5581864E+05  0.7476357E+03  0.3721151E+02  0.7393127E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.1269302E-03 -0.4947700E+05  0.9909003E+03  0.3036199E+02  0.7393127E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  0.4032000E+03 -0.4435491E-04 -0.4155967E+05  0.1179243E+04  0.2195554E+02  0.7393127E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  0.4104000E+03  0.9079095E-05 -0.3250270E+05  0.1216772E+04 -0.1153093E+02  0.7393127E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  0.4176000E+03  0.3972248E-04 -0.2404236E+05  0.1100846E+04 -0.2067064E+02  0.7393127E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  0.4248000E+03  0.5350755E-04 -0.1665273E+05  0.9426307E+03 -0.2327814E+02  0.7393127E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.5561587E-04 -0.1046927E+05  0.7727104E+03 -0.2392194E+02  0.7393127E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  0.4392000E+03  0.5038322E-04 -0.5525548E+04  0.6021802E+03 -0.2344758E+02  0.7393127E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  0.4464000E+03  0.4127610E-04 -0.1797156E+04  0.4378073E+03 -0.2221155E+02  0.7393127E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  0.4536000E+03  0.3090883E-04  0.7798513E+03  0.2843506E+03 -0.2041533E+02  0.7393127E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  0.4608000E+03  0.2108839E-04  0.2298501E+04  0.1453598E+03 -0.1819321E+02  0.7393127E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.1287964E-04  0.2873934E+04  0.2357447E+02 -0.1563604E+02  0.7393127E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  0.4752000E+03  0.6686062E-05  0.2638693E+04 -0.4555898E+02 -0.3567693E+01  0.7393127E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4824000E+03  0.2342717E-05  0.2218411E+04 -0.6296643E+02 -0.1267708E+01  0.7393127E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4896000E+03 -0.4450952E-06  0.1732333E+04 -0.6665090E+02  0.2442432E+00  0.7393127E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4968000E+03 -0.2018210E-05  0.1258856E+04 -0.6172869E+02  0.1123039E+01  0.7393127E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  0.5040000E+03 -0.2708624E-05  0.8435535E+03 -0.5218365E+02  0.1528359E+01  0.7393127E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  0.5112000E+03 -0.2807546E-05  0.5074512E+03 -0.4089868E+02  0.1606356E+01  0.7393127E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  0.5184000E+03 -0.2550647E-05  0.2546046E+03 -0.2978863E+02  0.1479769E+01  0.7393127E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  0.5256000E+03 -0.2115222E-05  0.7846031E+02 -0.1998205E+02  0.1244283E+01  0.7393127E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  0.5328000E+03 -0.1624780E-05 -0.3318315E+02 -0.1201386E+02  0.9691015E+00  0.7393127E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  0.5400000E+03 -0.1157607E-05 -0.9458723E+02 -0.6004859E+01  0.7000667E+00  0.7393127E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  0.5472000E+03 -0.7567569E-06 -0.1196965E+03 -0.1814167E+01  0.4640144E+00  0.7393127E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  0.5544000E+03 -0.4398373E-06 -0.1207471E+03  0.8406580E+00  0.2734370E+00  0.7393127E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  0.5616000E+03 -0.2075847E-06 -0.1076185E+03  0.2296060E+01  0.1308413E+00  0.7393127E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  0.5688000E+03 -0.5079323E-07 -0.8770331E+02  0.2883940E+01  0.3245892E-01  0.7393127E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  0.5760000E+03  0.4450136E-07 -0.6610237E+02  0.2896997E+01 -0.2883205E-01  0.7393127E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  0.5832000E+03  0.9344550E-07 -0.4599377E+02  0.2572232E+01 -0.6138051E-01  0.7393127E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  0.5904000E+03  0.1101392E-06 -0.2906551E+02  0.2087214E+01 -0.7334663E-01  0.7393127E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  0.5976000E+03  0.1064524E-06 -0.1593853E+02  0.1564429E+01 -0.7187150E-01  0.7393127E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  0.6048000E+03  0.9158960E-07 -0.6536810E+01  0.1080002E+01 -0.6269141E-01  0.7393127E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  0.6120000E+03  0.7214326E-07 -0.3847820E+00  0.6740868E+00 -0.5006293E-01  0.7393127E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  0.6192000E+03  0.5242712E-07  0.3171998E+01  0.3610792E+00 -0.3688363E-01  0.7393127E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  0.6264000E+03  0.3493515E-07  0.4816619E+01  0.1385967E+00 -0.2491705E-01  0.7393127E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  0.6336000E+03  0.2082056E-07  0.5169371E+01 -0.5302868E-02 -0.1505506E-01  0.7393127E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  0.6408000E+03  0.1033069E-07  0.4741488E+01 -0.8676437E-01 -0.7573135E-02  0.7393127E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  0.6480000E+03  0.3165511E-08  0.3920847E+01 -0.1224970E+00 -0.2352596E-02  0.7393127E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  0.6552000E+03 -0.1250402E-08  0.2978110E+01 -0.1275747E+00  0.9421323E-03  0.7393127E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  0.6624000E+03 -0.3578089E-08  0.2084109E+01 -0.1143434E+00  0.2733215E-02  0.7393127E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  0.6696000E+03 -0.4444415E-08  0.1331724E+01 -0.9211294E-01  0.3441917E-02  0.7393127E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  0.6768000E+03 -0.4376948E-08  0.7577221E+00 -0.6735044E-01  0.3436555E-02  0.7393127E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.3778172E-08  0.3618445E+00 -0.4415189E-01  0.3007485E-02  0.7393127E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  0.6912000E+03 -0.2925674E-08  0.1218623E+00 -0.2482484E-01  0.2361140E-02  0.7393127E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  0.6984000E+03 -0.1987726E-08  0.4277222E-02 -0.1046965E-01  0.1626415E-02  0.7393127E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  0.7056000E+03 -0.1046780E-08 -0.2899463E-01 -0.1488356E-02  0.8683890E-03  0.7393127E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  0.7128000E+03 -0.1261645E-09 -0.1724818E-01  0.2019867E-02  0.1061173E-03  0.7393127E+11 Line 10(100): nodal depth, y, M, V, p, EI
  0.7200000E+03  0.7823568E-09  0.0000000E+00  0.0000000E+00 -0.6671915E-03  0.7393127E+11 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.1500000E+05  0.4109875E+00  0.1151297E+07  0.1500000E+05 -0.2918308E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
