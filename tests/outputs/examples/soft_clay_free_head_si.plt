    3    2    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.2200000E+03  0.3189765E+09                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.2126510E+07  0.2126510E+06  0.1000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4253020E+07  0.2126510E+06  0.2000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.6379530E+07  0.2126510E+06  0.3000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.8506040E+07  0.2126510E+06  0.4000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1063255E+08  0.2126510E+06  0.5000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1275906E+08  0.2126510E+06  0.6000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1488557E+08  0.2126510E+06  0.7000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1701208E+08  0.2126510E+06  0.8000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1913859E+08  0.2126510E+06  0.9000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2126510E+08  0.2126510E+06  0.1000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2339161E+08  0.2126510E+06  0.1100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2551812E+08  0.2126510E+06  0.1200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2764463E+08  0.2126510E+06  0.1300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.2977114E+08  0.2126510E+06  0.1400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3189765E+08  0.2126510E+06  0.1500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3402416E+08  0.2126510E+06  0.1600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.3615067E+08  0.2126510E+06  0.1700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3827718E+08  0.2126510E+06  0.1800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.4040369E+08  0.2126510E+06  0.1900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.4253020E+08  0.2126510E+06  0.2000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.4465671E+08  0.2126510E+06  0.2100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.4678322E+08  0.2126510E+06  0.2200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.4890973E+08  0.2126510E+06  0.2300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.5103624E+08  0.2126510E+06  0.2400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.5316275E+08  0.2126510E+06  0.2500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.5528926E+08  0.2126510E+06  0.2600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.5741577E+08  0.2126510E+06  0.2700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.5954228E+08  0.2126510E+06  0.2800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.6166879E+08  0.2126510E+06  0.2900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.6379530E+08  0.2126510E+06  0.3000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.6592181E+08  0.2126510E+06  0.3100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.6804832E+08  0.2126510E+06  0.3200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.7017483E+08  0.2126510E+06  0.3300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.7230134E+08  0.2126510E+06  0.3400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.7442785E+08  0.2126510E+06  0.3500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.7655436E+08  0.2126510E+06  0.3600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.7868087E+08  0.2126510E+06  0.3700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.8080738E+08  0.2126510E+06  0.3800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.8293389E+08  0.2126510E+06  0.3900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.8506040E+08  0.2126510E+06  0.4000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.8718691E+08  0.2126510E+06  0.4100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.8931342E+08  0.2126510E+06  0.4200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.9143993E+08  0.2126510E+06  0.4300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.9356644E+08  0.2126510E+06  0.4400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.9569295E+08  0.2126510E+06  0.4500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.9781946E+08  0.2126510E+06  0.4600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.9994597E+08  0.2126510E+06  0.4700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1020725E+09  0.2126510E+06  0.4800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1041990E+09  0.2126510E+06  0.4900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1063255E+09  0.2126510E+06  0.5000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1084520E+09  0.2126510E+06  0.5100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1105785E+09  0.2126510E+06  0.5200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1127050E+09  0.2126510E+06  0.5300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1148315E+09  0.2126510E+06  0.5400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1169581E+09  0.2126510E+06  0.5500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1190846E+09  0.2126510E+06  0.5600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1212111E+09  0.2126510E+06  0.5700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1233376E+09  0.2126510E+06  0.5800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1254641E+09  0.2126510E+06  0.5900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1275906E+09  0.2126510E+06  0.6000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1297171E+09  0.2126510E+06  0.6100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1318436E+09  0.2126510E+06  0.6200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1339701E+09  0.2126510E+06  0.6300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1360966E+09  0.2126510E+06  0.6400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1382232E+09  0.2126510E+06  0.6500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1403497E+09  0.2126510E+06  0.6600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1424762E+09  0.2126510E+06  0.6700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1446027E+09  0.2126510E+06  0.6800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1467292E+09  0.2126510E+06  0.6900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1488557E+09  0.2126510E+06  0.7000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1509822E+09  0.2126510E+06  0.7100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1531087E+09  0.2126510E+06  0.7200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1552352E+09  0.2126510E+06  0.7300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1573617E+09  0.2126510E+06  0.7400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1594883E+09  0.2126510E+06  0.7500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1616148E+09  0.2126510E+06  0.7600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1637413E+09  0.2126510E+06  0.7700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1658678E+09  0.2126510E+06  0.7800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1679943E+09  0.2126510E+06  0.7900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1701208E+09  0.2126510E+06  0.8000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1722473E+09  0.2126510E+06  0.8100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1743738E+09  0.2126510E+06  0.8200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1765003E+09  0.2126510E+06  0.8300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1786268E+09  0.2126510E+06  0.8400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1807534E+09  0.2126510E+06  0.8500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1828799E+09  0.2126510E+06  0.8600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1850064E+09  0.2126510E+06  0.8700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1871329E+09  0.2126510E+06  0.8800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1892594E+09  0.2126510E+06  0.8900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1913859E+09  0.2126510E+06  0.9000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1935124E+09  0.2126510E+06  0.9100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1956389E+09  0.2126510E+06  0.9200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1977654E+09  0.2126510E+06  0.9300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1998919E+09  0.2126510E+06  0.9400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.2020185E+09  0.2126510E+06  0.9500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.2041450E+09  0.2126510E+06  0.9600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.2062715E+09  0.2126510E+06  0.9700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.2083980E+09  0.2126510E+06  0.9800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.2105245E+09  0.2126510E+06  0.9900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.2126510E+09  0.2126510E+06  0.1000000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.2147775E+09  0.2126510E+06  0.1010000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.2169040E+09  0.2126510E+06  0.1020000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.2190305E+09  0.2126510E+06  0.1030000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.2211570E+09  0.2126510E+06  0.1040000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.2232836E+09  0.2126510E+06  0.1050000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.2254101E+09  0.2126510E+06  0.1060000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.2275366E+09  0.2126510E+06  0.1070000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.2296631E+09  0.2126510E+06  0.1080000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.2317896E+09  0.2126510E+06  0.1090000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.2339161E+09  0.2126510E+06  0.1100000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.2360426E+09  0.2126510E+06  0.1110000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.2381691E+09  0.2126510E+06  0.1120000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.2402956E+09  0.2126510E+06  0.1130000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.2424221E+09  0.2126510E+06  0.1140000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.2445487E+09  0.2126510E+06  0.1150000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.2466752E+09  0.2126510E+06  0.1160000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.2488017E+09  0.2126510E+06  0.1170000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.2509282E+09  0.2126510E+06  0.1180000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.2530547E+09  0.2126510E+06  0.1190000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.2551812E+09  0.2126510E+06  0.1200000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.2573077E+09  0.2126510E+06  0.1210000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.2594342E+09  0.2126510E+06  0.1220000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.2615607E+09  0.2126510E+06  0.1230000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.2636872E+09  0.2126510E+06  0.1240000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.2658138E+09  0.2126510E+06  0.1250000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.2679403E+09  0.2126510E+06  0.1260000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.2700668E+09  0.2126510E+06  0.1270000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.2721933E+09  0.2126510E+06  0.1280000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.2743198E+09  0.2126510E+06  0.1290000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.2764463E+09  0.2126510E+06  0.1300000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.2785728E+09  0.2126510E+06  0.1310000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.2806993E+09  0.2126510E+06  0.1320000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.2828258E+09  0.2126510E+06  0.1330000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.2849523E+09  0.2126510E+06  0.1340000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.2870789E+09  0.2126510E+06  0.1350000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.2892054E+09  0.2126510E+06  0.1360000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.2913319E+09  0.2126510E+06  0.1370000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.2934584E+09  0.2126510E+06  0.1380000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.2955849E+09  0.2126510E+06  0.1390000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.2977114E+09  0.2126510E+06  0.1400000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.2998379E+09  0.2126510E+06  0.1410000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.3019644E+09  0.2126510E+06  0.1420000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.3040909E+09  0.2126510E+06  0.1430000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.3062174E+09  0.2126510E+06  0.1440000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.3083440E+09  0.2126510E+06  0.1450000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.3104705E+09  0.2126510E+06  0.1460000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.3125970E+09  0.2126510E+06  0.1470000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.3147235E+09  0.2126510E+06  0.1480000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.3168500E+09  0.2126510E+06  0.1490000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.3189765E+09  0.2126510E+06  0.1500000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  101    2                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1055090E-01  0.0000000E+00  0.6700000E+02 -0.1220424E+02  0.2126510E+06 Line 10(  1): nodal depth, y, M, V, p, EI
  0.1830000E+00  0.1001256E-01  0.1217508E+02  0.6468142E+02 -0.1313546E+02  0.2126510E+06 Line 10(  2): nodal depth, y, M, V, p, EI
  0.3660000E+00  0.9476144E-02  0.2390985E+02  0.6219467E+02 -0.1404212E+02  0.2126510E+06 Line 10(  3): nodal depth, y, M, V, p, EI
  0.5490000E+00  0.8943489E-02  0.3517353E+02  0.5954452E+02 -0.1492119E+02  0.2126510E+06 Line 10(  4): nodal depth, y, M, V, p, EI
  0.7320000E+00  0.8416374E-02  0.4593629E+02  0.5673632E+02 -0.1576957E+02  0.2126510E+06 Line 10(  5): nodal depth, y, M, V, p, EI
  0.9150000E+00  0.7896492E-02  0.5616936E+02  0.5377596E+02 -0.1658414E+02  0.2126510E+06 Line 10(  6): nodal depth, y, M, V, p, EI
  0.1098000E+01  0.7385457E-02  0.6584509E+02  0.5066991E+02 -0.1736176E+02  0.2126510E+06 Line 10(  7): nodal depth, y, M, V, p, EI
  0.1281000E+01  0.6884790E-02  0.7493712E+02  0.4742523E+02 -0.1809921E+02  0.2126510E+06 Line 10(  8): nodal depth, y, M, V, p, EI
  0.1464000E+01  0.6395926E-02  0.8342042E+02  0.4404957E+02 -0.1879327E+02  0.2126510E+06 Line 10(  9): nodal depth, y, M, V, p, EI
  0.1647000E+01  0.5920198E-02  0.9127147E+02  0.4055116E+02 -0.1944065E+02  0.2126510E+06 Line 10( 10): nodal depth, y, M, V, p, EI
  0.1830000E+01  0.5458845E-02  0.9846831E+02  0.3693886E+02 -0.2003802E+02  0.2126510E+06 Line 10( 11): nodal depth, y, M, V, p, EI
  0.2013000E+01  0.5012998E-02  0.1049907E+03  0.3322213E+02 -0.2058204E+02  0.2126510E+06 Line 10( 12): nodal depth, y, M, V, p, EI
  0.2196000E+01  0.4583686E-02  0.1108201E+03  0.2941104E+02 -0.2106926E+02  0.2126510E+06 Line 10( 13): nodal depth, y, M, V, p, EI
  0.2379000E+01  0.4171826E-02  0.1159402E+03  0.2551629E+02 -0.2149621E+02  0.2126510E+06 Line 10( 14): nodal depth, y, M, V, p, EI
  0.2562000E+01  0.3778224E-02  0.1203363E+03  0.2154926E+02 -0.2185936E+02  0.2126510E+06 Line 10( 15): nodal depth, y, M, V, p, EI
  0.2745000E+01  0.3403574E-02  0.1239962E+03  0.1752194E+02 -0.2215506E+02  0.2126510E+06 Line 10( 16): nodal depth, y, M, V, p, EI
  0.2928000E+01  0.3048451E-02  0.1269099E+03  0.1344702E+02 -0.2237959E+02  0.2126510E+06 Line 10( 17): nodal depth, y, M, V, p, EI
  0.3111000E+01  0.2713314E-02  0.1290697E+03  0.9337877E+01 -0.2252908E+02  0.2126510E+06 Line 10( 18): nodal depth, y, M, V, p, EI
  0.3294000E+01  0.2398504E-02  0.1304705E+03  0.5208613E+01 -0.2259950E+02  0.2126510E+06 Line 10( 19): nodal depth, y, M, V, p, EI
  0.3477000E+01  0.2104240E-02  0.1311100E+03  0.1074086E+01 -0.2258658E+02  0.2126510E+06 Line 10( 20): nodal depth, y, M, V, p, EI
  0.3660000E+01  0.1830624E-02  0.1309886E+03 -0.3050034E+01 -0.2248577E+02  0.2126510E+06 Line 10( 21): nodal depth, y, M, V, p, EI
  0.3843000E+01  0.1577637E-02  0.1301096E+03 -0.7147205E+01 -0.2229206E+02  0.2126510E+06 Line 10( 22): nodal depth, y, M, V, p, EI
  0.4026000E+01  0.1345140E-02  0.1284795E+03 -0.1119991E+02 -0.2199984E+02  0.2126510E+06 Line 10( 23): nodal depth, y, M, V, p, EI
  0.4209000E+01  0.1132876E-02  0.1261083E+03 -0.1518954E+02 -0.2160264E+02  0.2126510E+06 Line 10( 24): nodal depth, y, M, V, p, EI
  0.4392000E+01  0.9404717E-03  0.1230092E+03 -0.1909616E+02 -0.2109268E+02  0.2126510E+06 Line 10( 25): nodal depth, y, M, V, p, EI
  0.4575000E+01  0.7674397E-03  0.1191995E+03 -0.2289825E+02 -0.2046020E+02  0.2126510E+06 Line 10( 26): nodal depth, y, M, V, p, EI
  0.4758000E+01  0.6131796E-03  0.1147004E+03 -0.2657220E+02 -0.1969230E+02  0.2126510E+06 Line 10( 27): nodal depth, y, M, V, p, EI
  0.4941000E+01  0.4769829E-03  0.1095379E+03 -0.3009159E+02 -0.1877090E+02  0.2126510E+06 Line 10( 28): nodal depth, y, M, V, p, EI
  0.5124000E+01  0.3580366E-03  0.1037430E+03 -0.3342581E+02 -0.1766874E+02  0.2126510E+06 Line 10( 29): nodal depth, y, M, V, p, EI
  0.5307000E+01  0.2554282E-03  0.9735282E+02 -0.3653770E+02 -0.1634100E+02  0.2126510E+06 Line 10( 30): nodal depth, y, M, V, p, EI
  0.5490000E+01  0.1681511E-03  0.9041200E+02 -0.3937837E+02 -0.1470453E+02  0.2126510E+06 Line 10( 31): nodal depth, y, M, V, p, EI
  0.5673000E+01  0.9511250E-04  0.8297561E+02 -0.4185154E+02 -0.1232461E+02  0.2126510E+06 Line 10( 32): nodal depth, y, M, V, p, EI
  0.5856000E+01  0.3514114E-04  0.7512360E+02 -0.4379962E+02 -0.8965926E+01  0.2126510E+06 Line 10( 33): nodal depth, y, M, V, p, EI
  0.6039000E+01 -0.1299950E-04  0.6696873E+02 -0.4402623E+02  0.6489294E+01  0.2126510E+06 Line 10( 34): nodal depth, y, M, V, p, EI
  0.6222000E+01 -0.5059368E-04  0.5902886E+02 -0.4248416E+02  0.1036399E+02  0.2126510E+06 Line 10( 35): nodal depth, y, M, V, p, EI
  0.6405000E+01 -0.7889179E-04  0.5143403E+02 -0.4042189E+02  0.1217439E+02  0.2126510E+06 Line 10( 36): nodal depth, y, M, V, p, EI
  0.6588000E+01 -0.9908990E-04  0.4424512E+02 -0.3809079E+02  0.1330217E+02  0.2126510E+06 Line 10( 37): nodal depth, y, M, V, p, EI
  0.6771000E+01 -0.1123201E-03  0.3750015E+02 -0.3558868E+02  0.1404332E+02  0.2126510E+06 Line 10( 38): nodal depth, y, M, V, p, EI
  0.6954000E+01 -0.1196447E-03  0.3122419E+02 -0.3297514E+02  0.1451990E+02  0.2126510E+06 Line 10( 39): nodal depth, y, M, V, p, EI
  0.7137000E+01 -0.1220520E-03  0.2543339E+02 -0.3029273E+02  0.1479606E+02  0.2126510E+06 Line 10( 40): nodal depth, y, M, V, p, EI
  0.7320000E+01 -0.1204540E-03  0.2013722E+02 -0.2757459E+02  0.1491044E+02  0.2126510E+06 Line 10( 41): nodal depth, y, M, V, p, EI
  0.7503000E+01 -0.1156846E-03  0.1533969E+02 -0.2484799E+02  0.1488847E+02  0.2126510E+06 Line 10( 42): nodal depth, y, M, V, p, EI
  0.7686000E+01 -0.1084996E-03  0.1104023E+02 -0.2213625E+02  0.1474801E+02  0.2126510E+06 Line 10( 43): nodal depth, y, M, V, p, EI
  0.7869000E+01 -0.9957586E-04  0.7234282E+01 -0.1945986E+02  0.1450218E+02  0.2126510E+06 Line 10( 44): nodal depth, y, M, V, p, EI
  0.8052000E+01 -0.8951286E-04  0.3913746E+01 -0.1683717E+02  0.1416103E+02  0.2126510E+06 Line 10( 45): nodal depth, y, M, V, p, EI
  0.8235000E+01 -0.7883351E-04  0.1067313E+01 -0.1428492E+02  0.1373248E+02  0.2126510E+06 Line 10( 46): nodal depth, y, M, V, p, EI
  0.8418000E+01 -0.6798607E-04 -0.1319270E+01 -0.1181850E+02  0.1322289E+02  0.2126510E+06 Line 10( 47): nodal depth, y, M, V, p, EI
  0.8601000E+01 -0.5734640E-04 -0.3262986E+01 -0.9452282E+01  0.1263743E+02  0.2126510E+06 Line 10( 48): nodal depth, y, M, V, p, EI
  0.8784000E+01 -0.4722060E-04 -0.4783374E+01 -0.7199760E+01  0.1198030E+02  0.2126510E+06 Line 10( 49): nodal depth, y, M, V, p, EI
  0.8967000E+01 -0.3784810E-04 -0.5902388E+01 -0.5073751E+01  0.1125477E+02  0.2126510E+06 Line 10( 50): nodal depth, y, M, V, p, EI
  0.9150000E+01 -0.2940512E-04 -0.6644286E+01 -0.3086569E+01  0.1046307E+02  0.2126510E+06 Line 10( 51): nodal depth, y, M, V, p, EI
  0.9333000E+01 -0.2200851E-04 -0.7035557E+01 -0.1250250E+01  0.9605998E+01  0.2126510E+06 Line 10( 52): nodal depth, y, M, V, p, EI
  0.9516000E+01 -0.1571988E-04 -0.7104888E+01  0.4231048E+00  0.8682030E+01  0.2126510E+06 Line 10( 53): nodal depth, y, M, V, p, EI
  0.9699000E+01 -0.1055016E-04 -0.6883221E+01  0.1920694E+01  0.7685067E+01  0.2126510E+06 Line 10( 54): nodal depth, y, M, V, p, EI
  0.9882000E+01 -0.6464428E-05 -0.6403950E+01  0.3227654E+01  0.6598651E+01  0.2126510E+06 Line 10( 55): nodal depth, y, M, V, p, EI
  0.1006500E+02 -0.3387212E-05 -0.5703475E+01  0.4323448E+01  0.5377234E+01  0.2126510E+06 Line 10( 56): nodal depth, y, M, V, p, EI
  0.1024800E+02 -0.1208198E-05 -0.4822725E+01  0.5168072E+01  0.3853626E+01  0.2126510E+06 Line 10( 57): nodal depth, y, M, V, p, EI
  0.1043100E+02  0.2113166E-06 -0.3812753E+01  0.5457706E+01 -0.6882258E+00  0.2126510E+06 Line 10( 58): nodal depth, y, M, V, p, EI
  0.1061400E+02  0.1030386E-05 -0.2825697E+01  0.5052842E+01 -0.3736509E+01  0.2126510E+06 Line 10( 59): nodal depth, y, M, V, p, EI
  0.1079700E+02  0.1404455E-05 -0.1963675E+01  0.4327922E+01 -0.4186113E+01  0.2126510E+06 Line 10( 60): nodal depth, y, M, V, p, EI
  0.1098000E+02  0.1469278E-05 -0.1241774E+01  0.3551987E+01 -0.4294053E+01  0.2126510E+06 Line 10( 61): nodal depth, y, M, V, p, EI
  0.1116300E+02  0.1338542E-05 -0.6636332E+00  0.2774220E+01 -0.4206136E+01  0.2126510E+06 Line 10( 62): nodal depth, y, M, V, p, EI
  0.1134600E+02  0.1103295E-05 -0.2263288E+00  0.2024769E+01 -0.3984584E+01  0.2126510E+06 Line 10( 63): nodal depth, y, M, V, p, EI
  0.1152900E+02  0.8324052E-06  0.7754364E-01  0.1324854E+01 -0.3664757E+01  0.2126510E+06 Line 10( 64): nodal depth, y, M, V, p, EI
  0.1171200E+02  0.5737269E-06  0.2586844E+00  0.6903030E+00 -0.3270231E+01  0.2126510E+06 Line 10( 65): nodal depth, y, M, V, p, EI
  0.1189500E+02  0.3557872E-06  0.3302994E+00  0.1333337E+00 -0.2816866E+01  0.2126510E+06 Line 10( 66): nodal depth, y, M, V, p, EI
  0.1207800E+02  0.1898641E-06  0.3075690E+00 -0.1888008E+00 -0.7037298E+00  0.2126510E+06 Line 10( 67): nodal depth, y, M, V, p, EI
  0.1226100E+02  0.7237806E-07  0.2612607E+00 -0.2780899E+00 -0.2721072E+00  0.2126510E+06 Line 10( 68): nodal depth, y, M, V, p, EI
  0.1244400E+02 -0.3963791E-08  0.2058307E+00 -0.3016047E+00  0.1511480E-01  0.2126510E+06 Line 10( 69): nodal depth, y, M, V, p, EI
  0.1262700E+02 -0.4789072E-07  0.1508998E+00 -0.2832739E+00  0.1852211E+00  0.2126510E+06 Line 10( 70): nodal depth, y, M, V, p, EI
  0.1281000E+02 -0.6805344E-07  0.1021666E+00 -0.2419005E+00  0.2669479E+00  0.2126510E+06 Line 10( 71): nodal depth, y, M, V, p, EI
  0.1299300E+02 -0.7212663E-07  0.6236958E-01 -0.1912192E+00  0.2869455E+00  0.2126510E+06 Line 10( 72): nodal depth, y, M, V, p, EI
  0.1317600E+02 -0.6637764E-07  0.3217995E-01 -0.1404581E+00  0.2678206E+00  0.2126510E+06 Line 10( 73): nodal depth, y, M, V, p, EI
  0.1335900E+02 -0.5556085E-07  0.1095826E-01 -0.9514971E-01  0.2273532E+00  0.2126510E+06 Line 10( 74): nodal depth, y, M, V, p, EI
  0.1354200E+02 -0.4301831E-07 -0.2649979E-02 -0.5801229E-01  0.1785203E+00  0.2126510E+06 Line 10( 75): nodal depth, y, M, V, p, EI
  0.1372500E+02 -0.3089309E-07 -0.1027966E-01 -0.2978138E-01  0.1300142E+00  0.2126510E+06 Line 10( 76): nodal depth, y, M, V, p, EI
  0.1390800E+02 -0.2038676E-07 -0.1355494E-01 -0.9923725E-02  0.8700934E-01  0.2126510E+06 Line 10( 77): nodal depth, y, M, V, p, EI
  0.1409100E+02 -0.1201510E-07 -0.1391590E-01  0.2795893E-02  0.5200289E-01  0.2126510E+06 Line 10( 78): nodal depth, y, M, V, p, EI
  0.1427400E+02 -0.5834964E-08 -0.1253485E-01  0.9897502E-02  0.2561034E-01  0.2126510E+06 Line 10( 79): nodal depth, y, M, V, p, EI
  0.1445700E+02 -0.1628859E-08 -0.1029570E-01  0.1290422E-01  0.7249912E-02  0.2126510E+06 Line 10( 80): nodal depth, y, M, V, p, EI
  0.1464000E+02  0.9558454E-09 -0.7813398E-02  0.1317283E-01 -0.4314247E-02  0.2126510E+06 Line 10( 81): nodal depth, y, M, V, p, EI
  0.1482300E+02  0.2310069E-08 -0.5475308E-02  0.1181063E-01 -0.1057321E-01  0.2126510E+06 Line 10( 82): nodal depth, y, M, V, p, EI
  0.1500600E+02  0.2802023E-08 -0.3491115E-02  0.9653207E-02 -0.1300514E-01  0.2126510E+06 Line 10( 83): nodal depth, y, M, V, p, EI
  0.1518900E+02  0.2744184E-08 -0.1942330E-02  0.7281457E-02 -0.1291563E-01  0.2126510E+06 Line 10( 84): nodal depth, y, M, V, p, EI
  0.1537200E+02  0.2380461E-08 -0.8260089E-03  0.5060136E-02 -0.1136111E-01  0.2126510E+06 Line 10( 85): nodal depth, y, M, V, p, EI
  0.1555500E+02  0.1886655E-08 -0.9013155E-04  0.3185128E-02 -0.9130784E-02  0.2126510E+06 Line 10( 86): nodal depth, y, M, V, p, EI
  0.1573800E+02  0.1378654E-08  0.3399681E-03  0.1730580E-02 -0.6765914E-02  0.2126510E+06 Line 10( 87): nodal depth, y, M, V, p, EI
  0.1592100E+02  0.9241934E-09  0.5434723E-03  0.6906648E-03 -0.4599274E-02  0.2126510E+06 Line 10( 88): nodal depth, y, M, V, p, EI
  0.1610400E+02  0.5553202E-09  0.5929326E-03  0.1341412E-04 -0.2802373E-02  0.2126510E+06 Line 10( 89): nodal depth, y, M, V, p, EI
  0.1628700E+02  0.2798241E-09  0.5485236E-03 -0.3740254E-03 -0.1431939E-02  0.2126510E+06 Line 10( 90): nodal depth, y, M, V, p, EI
  0.1647000E+02  0.9071126E-10  0.4561415E-03 -0.5481184E-03 -0.4707166E-03  0.2126510E+06 Line 10( 91): nodal depth, y, M, V, p, EI
  0.1665300E+02 -0.2656682E-10  0.3479797E-03 -0.5783975E-03  0.1397974E-03  0.2126510E+06 Line 10( 92): nodal depth, y, M, V, p, EI
  0.1683600E+02 -0.8904388E-10  0.2444876E-03 -0.5221301E-03  0.4751465E-03  0.2126510E+06 Line 10( 93): nodal depth, y, M, V, p, EI
  0.1701900E+02 -0.1130182E-09  0.1568991E-03 -0.4226964E-03  0.6115604E-03  0.2126510E+06 Line 10( 94): nodal depth, y, M, V, p, EI
  0.1720200E+02 -0.1122835E-09  0.8978578E-04 -0.3103619E-03  0.6161390E-03  0.2126510E+06 Line 10( 95): nodal depth, y, M, V, p, EI
  0.1738500E+02 -0.9740909E-10  0.4330322E-04 -0.2043878E-03  0.5420488E-03  0.2126510E+06 Line 10( 96): nodal depth, y, M, V, p, EI
  0.1756800E+02 -0.7571510E-10  0.1497182E-04 -0.1156950E-03  0.4272707E-03  0.2126510E+06 Line 10( 97): nodal depth, y, M, V, p, EI
  0.1775100E+02 -0.5166331E-10  0.9487774E-06 -0.4954699E-04  0.2956585E-03  0.2126510E+06 Line 10( 98): nodal depth, y, M, V, p, EI
  0.1793400E+02 -0.2746210E-10 -0.3172993E-05 -0.7910903E-05  0.1593808E-03  0.2126510E+06 Line 10( 99): nodal depth, y, M, V, p, EI
  0.1811700E+02 -0.3760578E-11 -0.1957152E-05  0.8697688E-05  0.2213390E-04  0.2126510E+06 Line 10(100): nodal depth, y, M, V, p, EI
  0.1830000E+02  0.1963272E-10  0.0000000E+00  0.0000000E+00 -0.1171906E-03  0.2126510E+06 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.6700000E+02  0.1055090E-01  0.1311100E+03  0.6700000E+02 -0.2941736E-02     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
